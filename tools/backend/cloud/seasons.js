// The challenge: week-long seasons of three songs, their leaderboards and the claim of a prize.
const { playerById, publicUser } = require('./players');
const { songs } = require('./songs');
const { first, top, save, create, plain, whole } = require('./store');

const WEEK_MS = 7 * 24 * 3600 * 1000;
const SCORES = ['s1', 's2', 's3'];

// Seasons take these in turn. The digits of `sm` are the songs' modes, song 1 last.
const PROGRAMMES = [
  { songIds: ['paper_comet_e', 'glass_tide_n', 'dune_runner_n'], sm: 876 },
  { songIds: ['ember_waltz_e', 'starlit_canon_n', 'far_side_h'], sm: 251 },
  { songIds: ['solar_flare_e', 'neon_orchard_n', 'mountain_king_h'], sm: 348 },
];

function startSeason(season, { songIds, sm, seconds } = {}) {
  const programme = PROGRAMMES[(season - 1) % PROGRAMMES.length];
  const endsAt = Date.now() + (seconds ? seconds * 1000 : WEEK_MS);
  return create('Season', { season, songIds: songIds ?? programme.songIds, sm: sm ?? programme.sm, endsAt });
}

async function runningSeason() {
  const [last] = await top('Season', {}, 'season', 1);
  return last?.get('endsAt') > Date.now() ? last : startSeason((last?.get('season') ?? 0) + 1);
}

async function endSeason(next) {
  const ended = await save(await runningSeason(), { endsAt: Date.now() });
  return plain(await startSeason(ended.get('season') + 1, next), ['season']);
}

const timeLeft = (season) => Math.max(0, season.get('endsAt') - Date.now());
const recordOf = (player, ss) => first('ChallengeRecord', { player, ss });
const answerRow = (record, player) => ({ user: publicUser(player), ...plain(record, ['ss', ...SCORES, 'tt', 'cp']) });
const leaderboard = async (ss) =>
  (await top('ChallengeRecord', { ss }, 'tt')).map((record) => answerRow(record, record.get('player')));

async function describe(season, player) {
  const [song1, song2, song3] = season.get('songIds').map((id) => songs.find((song) => song.sId === id));
  const own = player && (await recordOf(player, season.get('season')));
  return {
    song1,
    song2,
    song3,
    ...plain(season, ['season', 'sm']),
    timeLeft: timeLeft(season),
    records: await leaderboard(season.get('season')),
    myRecord: own ? { score1: own.get('s1'), score2: own.get('s2'), score3: own.get('s3') } : null,
    isCurrent: timeLeft(season) > 0,
    completion: own?.get('cp') ?? 0,
  };
}

// Scores count in their own season: the running one, or an ended one when the run that made them ended before the
// season did and only their upload came late. The device says when the run ended and when it sent the scores, both by
// its own clock, so only the time between them is taken.
async function countsIn(form) {
  const ss = whole(form.season);
  const running = await runningSeason();
  if (ss === running.get('season')) return true;
  const ended = ss < running.get('season') && (await first('Season', { season: ss }));
  if (!ended || !whole(form.playedAt)) return false;
  const playedAgo = Math.max(0, whole(form.sentAt) - whole(form.playedAt));
  return Date.now() - playedAgo <= ended.get('endsAt');
}

// Each song keeps its best score and the three completion digits that came with it. Scores that do not count in their
// season give no record.
async function keepScores(player, form) {
  if (!(await countsIn(form))) return null;
  const ss = whole(form.season);
  const empty = { player, ss, s1: 0, s2: 0, s3: 0, tt: 0, cp: 0 };
  const record = (await recordOf(player, ss)) ?? new Parse.Object('ChallengeRecord', empty);

  const values = { tt: 0, cp: 0 };
  SCORES.forEach((column, i) => {
    const group = (completion) => Math.floor(whole(completion) / 1000 ** i) % 1000;
    const score = whole(form[`score${i + 1}`]);
    const takesNewGroup = score > record.get(column) || group(record.get('cp')) === 0;
    values[column] = Math.max(score, record.get(column));
    values.tt += values[column];
    values.cp += group(takesNewGroup ? form.completion : record.get('cp')) * 1000 ** i;
  });
  return save(record, values);
}

// Scores that came too late are refused in so many words, never taken in silence.
async function scoresAnswer(form) {
  const player = await playerById(form.uid);
  const record = await keepScores(player, form);
  if (!record) return { tooLate: true, season: whole(form.season) };
  const myRecord = answerRow(record, player);
  return { myRecord, records: await leaderboard(myRecord.ss) };
}

const functions = {
  async getChallengeTimeLeft() {
    const season = await runningSeason();
    return { timeLeft: timeLeft(season), season: season.get('season') };
  },

  async getCurrentChallengeDataWithRecord({ uid }) {
    return describe(await runningSeason(), uid && (await playerById(uid)));
  },

  async getChallengeDataOldBeforeNew({ uid }) {
    const player = await playerById(uid);
    const running = await runningSeason();
    const previous = running.get('season') - 1;
    const record = await recordOf(player, previous);
    const prizeWaits = record && !record.get('claimed');
    return describe(prizeWaits ? await first('Season', { season: previous }) : running, player);
  },

  async getChallengeDataWithRecordBySeason(form) {
    const season = await first('Season', { season: whole(form.season) });
    return season ? describe(season) : { season: 0 };
  },

  updateChallengeRecordAndGetLeaderboard: scoresAnswer,

  syncATTLChallengeRecord: scoresAnswer,

  // The device adds the prize itself, unless it hears that there is none left to claim. A claim keeps the id that
  // the device made for it: a repeat of that claim, whose first answer was lost, is answered as the first was.
  async setClaimedToRecord({ uid, season, claimId }) {
    const player = await playerById(uid);
    const running = await runningSeason();
    const record = whole(season) < running.get('season') && (await recordOf(player, whole(season)));
    const isRepeat = Boolean(record && claimId && record.get('claimId') === claimId);
    const isOldRecordClaimed = !record || (record.get('claimed') === true && !isRepeat);
    if (record && !record.get('claimed')) await save(record, { claimed: true, claimId: claimId ?? '' });
    return { ...(await describe(running, player)), isOldRecordClaimed };
  },
};

module.exports = { runningSeason, endSeason, keepScores, functions };
