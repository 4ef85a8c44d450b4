// A PostgreSQL cluster in a scratch folder, reached through a socket in that folder alone.
const { execFileSync, spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

function program(name) {
  const root = '/usr/lib/postgresql';
  const newest = fs.readdirSync(root).sort((a, b) => b - a)[0];
  return path.join(root, newest, 'bin', name);
}

// PostgreSQL refuses to run as root. The death signal takes it down with us even when we are killed.
function run(folder, name, args) {
  const user = process.getuid() === 0 ? ['--reuid=postgres', '--regid=postgres', '--clear-groups'] : [];
  return spawn('setpriv', [...user, '--pdeathsig=QUIT', program(name), ...args], {
    cwd: folder,
    env: { PATH: process.env.PATH, LC_ALL: 'C' },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
}

class Database {
  constructor(folder) {
    this.folder = folder;
    this.options = { host: folder, port: 5432, user: 'zumbrel', database: 'postgres' };
  }

  async start() {
    fs.mkdirSync(this.folder, { mode: 0o700 });
    if (process.getuid() === 0) execFileSync('chown', ['postgres:', this.folder]);
    await this.#step('initdb', ['-D', 'data', '-U', 'zumbrel', '-A', 'trust', '-E', 'UTF8', '--no-sync']);
    const settings = ['listen_addresses=', 'fsync=off', 'shared_buffers=16MB', 'dynamic_shared_memory_type=mmap'];
    const args = ['-D', 'data', '-k', this.folder, ...settings.flatMap((setting) => ['-c', setting])];
    await this.#step('postgres', args, 'ready to accept connections');
  }

  async stop() {
    this.child?.kill('SIGQUIT');
    await this.ended;
  }

  // Done when the program succeeds or prints readyText.
  #step(name, args, readyText) {
    this.child = run(this.folder, name, args);
    this.ended = new Promise((resolve) => this.child.on('close', resolve));
    return new Promise((resolve, reject) => {
      let log = '';
      this.child.on('error', reject);
      this.child.stderr.on('data', (text) => {
        log = (log + text).slice(-4000);
        if (readyText && log.includes(readyText)) resolve();
      });
      this.ended.then((status) => (status === 0 ? resolve() : reject(new Error(`${name} failed:\n${log}`))));
    });
  }
}

module.exports = { Database };
