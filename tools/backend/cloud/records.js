// Each player's best of each song and mode, and the leaderboards made of them.
const { playerById, publicUser } = require('./players');
const { first, all, top, save, create, plain, whole } = require('./store');

// These modes have functions and boards of their own; the others share those without an ending.
const ENDINGS = ['LeftOrRight', 'InvisibleSpace', 'Heroic', 'PlanetRush', 'ZigZag', 'Hop'];
const endingOf = (mode) => (ENDINGS.includes(mode) ? mode : '');

const answerRow = (record, player) => ({ user: publicUser(player), ...plain(record, ['songId', 'score', 'stars']) });

async function keepBest(player, mode, { songId, score, stars }) {
  const key = { player, songId, ending: endingOf(mode) };
  const result = { score: whole(score), stars: whole(stars) };
  const record = await first('SongRecord', key);
  if (!record) return create('SongRecord', { ...key, ...result });
  return result.score > record.get('score') ? save(record, result) : record;
}

async function keepAll({ uid, records }, mode) {
  const player = await playerById(uid);
  for (const record of records) await keepBest(player, mode ?? record.mode, record);
  return records.length;
}

const functions = { setSongRecords: (body) => keepAll(body) };
for (const ending of ['', ...ENDINGS]) {
  functions[`updateSongRecords${ending}`] = (body) => keepAll(body, ending);
  functions[`updateSongRecord${ending}`] = async (form) => {
    const player = await playerById(form.uid);
    return answerRow(await keepBest(player, ending, form), player);
  };
  functions[`getSongRecords${ending}`] = async ({ uid }) => {
    const player = await playerById(uid);
    return (await all('SongRecord', { player, ending })).map((record) => answerRow(record, player));
  };
  functions[`getSongLeaderboardGlobal${ending}`] = async ({ songId }) =>
    (await top('SongRecord', { songId, ending }, 'score')).map((record) => answerRow(record, record.get('player')));
}

module.exports = { keepBest, functions };
