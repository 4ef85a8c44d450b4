// Registers the cloud functions, and returns the orders that a test or a developer may give.
const players = require('./players');
const records = require('./records');
const rivals = require('./rivals');
const seasons = require('./seasons');
const songs = require('./songs');
const { createTables } = require('./store');

// One call at a time, so that none of them has to think about the others.
let lastCall = Promise.resolve();
const inTurn = (work) => (params) => {
  const call = lastCall.then(() => work(params));
  lastCall = call.catch(() => {});
  return call;
};

async function install() {
  await createTables();
  for (const { functions } of [players, records, seasons, songs]) {
    for (const [name, work] of Object.entries(functions)) {
      Parse.Cloud.define(name, (request) => inTurn(work)(request.params));
    }
  }
  return {
    'end-season': inTurn(seasons.endSeason),
    seed: inTurn(rivals.seed),
    player: inTurn(async ({ id }) => players.ownUser(await players.playerById(id))),
  };
}

module.exports = { install };
