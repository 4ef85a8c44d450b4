// The song list that this backend hands out: the songs that the build makes.
const SHIPPED = -97;
const [LEVEL, AD, GEMS] = [0, 1, 2];

// stem, title, artist, series id, revision, lap limit, then [unlocked by, level, price] from Easy upwards.
const SERIES = [
  ['paper_comet', 'Paper Comet', 'Orbit Club', 20, SHIPPED, 1, [LEVEL, -10, 0], [LEVEL, 3, 0]],
  ['glass_tide', 'Glass Tide', 'Low Lanterns', 23, SHIPPED, 1, [LEVEL, -9, 0], [GEMS, 3, 20]],
  ['night_ferry', 'Night Ferry', 'Orbit Club', 16, SHIPPED, 0, [LEVEL, -7, 0], [LEVEL, 3, 20]],
  ['ember_waltz', 'Ember Waltz', 'Slow Signal', 27, SHIPPED, 1, [LEVEL, -6, 0], [LEVEL, 3, 20]],
  ['far_side', 'Far Side', 'Kite Engine', 10, SHIPPED, 0, [LEVEL, -5, 0], [GEMS, 3, 20], [LEVEL, 5, 0]],
  ['mountain_king', 'Mountain King', 'Edvard Grieg', 14, SHIPPED, 0, [LEVEL, -4, 0], [LEVEL, 3, 0], [GEMS, 5, 30]],
  ['neon_orchard', 'Neon Orchard', 'Velvet Static', 19, SHIPPED, 0, [LEVEL, -3, 0], [AD, 3, 20], [GEMS, 5, 30]],
  ['lantern_jig', 'Lantern Jig', 'Low Lanterns', 18, SHIPPED, 0, [LEVEL, -2, 0], [AD, 4, 20], [GEMS, 6, 30]],
  ['dune_runner', 'Dune Runner', 'Kite Engine', 11, 0, 0, [LEVEL, 2, 0], [AD, 4, 20], [LEVEL, 6, 30]],
  ['starlit_canon', 'Starlit Canon', 'Johann Pachelbel', 12, 0, 0, [LEVEL, 2, 0], [GEMS, 4, 20], [AD, 6, 30]],
  ['copper_moon', 'Copper Moon', 'Slow Signal', 13, 0, 0, [GEMS, 2, 10], [LEVEL, 4, 20], [LEVEL, 6, 30]],
  ['solar_flare', 'Solar Flare', 'Velvet Static', 17, 0, 0, [AD, 2, 10]],
];

const songs = SERIES.flatMap(([fAudio, title, at, ssid, revision, lyric, ...charts]) =>
  charts.map(([type, level, gems], dif) => {
    const sId = `${fAudio}_${'enh'[dif]}`;
    return { sId, title, at, fAudio, type, level, gems, revision, lyric, ca: 0, dif, ssid, so2: -97 };
  }));

module.exports = { songs, functions: { getSongListV3: () => ({ songs }) } };
