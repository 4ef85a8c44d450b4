// The tables, and the few ways in which the cloud functions reach them. Clients have no access of their own.
const MASTER = { useMasterKey: true };

const TABLES = {
  Player: {
    String: ['dName', 'pId', 'pUid', 'fbId', 'email', 'theme', 'cc', 'signupId'],
    Number: ['gems', 'mb', 'xp', 'planet', 'road', 'vsi'],
    Array: ['pPlanets', 'pRoads', 'pThemes', 'pSongs'],
    Pointer: { account: '_User' },
  },
  SongRecord: { String: ['songId', 'ending'], Number: ['score', 'stars'], Pointer: { player: 'Player' } },
  Season: { Number: ['season', 'sm', 'endsAt'], Array: ['songIds'] },
  ChallengeRecord: {
    Number: ['ss', 's1', 's2', 's3', 'tt', 'cp'],
    Boolean: ['claimed'],
    String: ['claimId'],
    Pointer: { player: 'Player' },
  },
};

async function createTables() {
  for (const [table, { Pointer = {}, ...columns }] of Object.entries(TABLES)) {
    const schema = new Parse.Schema(table).setCLP({});
    for (const [type, names] of Object.entries(columns)) names.forEach((name) => schema.addField(name, type));
    for (const [name, target] of Object.entries(Pointer)) schema.addPointer(name, target);
    await schema.save();
  }
}

function query(table, where) {
  const result = new Parse.Query(table);
  for (const [column, value] of Object.entries(where)) result.equalTo(column, value ?? '');
  return result;
}

const first = (table, where) => query(table, where).first(MASTER);
const all = (table, where) => query(table, where).findAll(MASTER);
const top = (table, where, column, limit = 100) =>
  query(table, where).descending(column).addAscending('createdAt').include('player').limit(limit).find(MASTER);
const save = (row, values) => row.save(values, MASTER);
const create = (table, values) => save(new Parse.Object(table), values);

// Answers hold plain objects: Parse would wrap its own in type markers.
const plain = (row, columns) => Object.fromEntries(columns.map((column) => [column, row.get(column)]));

// Form fields arrive as strings.
const whole = (value) => Math.trunc(Number(value)) || 0;

module.exports = { MASTER, createTables, first, all, top, save, create, plain, whole };
