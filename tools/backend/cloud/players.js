// Accounts and what they own.
const { MASTER, first, save, create, plain, whole } = require('./store');

const PUBLIC = ['dName', 'pId', 'pUid', 'fbId', 'xp', 'cc', 'vsi'];
const OWNED = ['pPlanets', 'pRoads', 'pThemes', 'pSongs'];
const PRIVATE = ['email', 'gems', 'mb', 'planet', 'road', 'theme', ...OWNED];

const publicUser = (player) => ({ objectId: player.id, ...plain(player, PUBLIC) });
const ownUser = (player) => ({ ...publicUser(player), ...plain(player, PRIVATE) });

async function playerById(objectId) {
  const player = await first('Player', { objectId });
  if (!player) throw new Error('unknown player');
  return player;
}

// A sign-up carries an id that the device made for it. When the first answer was lost, the device sends the same
// sign-up again, which is answered as the first was: the account is new to the device, which then adds what it has
// gained since.
async function signup(form) {
  if (await first('_User', { username: form.username })) {
    const account = await Parse.User.logIn(form.username, form.password, MASTER);
    const player = await first('Player', { account });
    const isRepeat = Boolean(form.signupId) && player.get('signupId') === form.signupId;
    return { code: isRepeat ? 201 : 202, user: ownUser(player) };
  }
  const player = await create('Player', {
    account: await save(new Parse.User(), { username: form.username, password: form.password }),
    dName: form.displayName,
    pId: form.providerId,
    pUid: form.providerUid,
    fbId: form.providerId === 'FB' ? form.providerUid : undefined,
    email: form.email,
    cc: form.cc,
    gems: whole(form.gems),
    xp: whole(form.xp),
    vsi: whole(form.vsi),
    mb: 1,
    signupId: form.signupId ?? '',
  });
  return { code: 201, user: ownUser(player) };
}

async function updateUserData(changes) {
  const player = await playerById(changes.objectId);
  for (const total of ['gems', 'mb', 'xp']) player.set(total, whole(player.get(total)) + whole(changes[total]));
  for (const choice of ['planet', 'road', 'theme', 'cc', 'vsi']) {
    if (changes[choice]) player.set(choice, changes[choice]);
  }
  for (const list of OWNED) player.set(list, [...new Set([...(player.get(list) ?? []), ...(changes[list] ?? [])])]);
  return { code: 200, user: ownUser(await save(player)) };
}

module.exports = { playerById, publicUser, ownUser, functions: { signup, updateUserData } };
