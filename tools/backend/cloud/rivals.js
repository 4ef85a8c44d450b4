// Made-up players, to fill the leaderboards.
const { COUNTRIES } = require('../pictures');
const { keepBest } = require('./records');
const { runningSeason, keepScores } = require('./seasons');
const { create } = require('./store');

const NAMES = [
  'Mara', 'Maximiliane von Hohenstein-Sternberg', 'ليلى عبد الرحمن', 'Nguyễn Thị Hồng', 'João Pedro', 'Александра',
  'Zoë', '<b>Bold</b> {NAME}', 'Kiran', 'Élodie Marchand', 'Budi Santoso', 'Giulia', 'Sven', 'Noor',
];

let seeded = 0;

// Adds `count` players whose scores fall from `best` by `step`: on the board of `songId` in `mode` when a song is
// named, else as their total in the running season.
async function seed({ count = 10, best = 5000, step = 40, songId, mode = 'Normal' }) {
  const season = (await runningSeason()).get('season');
  for (let place = 0; place < count; place++) {
    const n = seeded++;
    const player = await create('Player', {
      dName: NAMES[n % NAMES.length] + (n < NAMES.length ? '' : ` ${n + 1}`),
      pId: n % 3 === 1 ? 'GG' : 'FB',
      pUid: String(1000 + n),
      cc: n % 11 === 10 ? 'xx' : COUNTRIES[n % COUNTRIES.length],
      xp: 150 + ((n * 7919) % 20000),
      vsi: n % 4 === 0 ? ((n / 4) % 6) + 1 : 0,
    });
    const score = Math.max(1, best - place * step);
    if (songId) await keepBest(player, mode, { songId, score, stars: 3 - (n % 3) });
    else await keepScores(player, { season, score1: score, completion: 100 });
  }
}

module.exports = { seed };
