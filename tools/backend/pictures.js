// Draws the avatars and flags that the picture hosts hand out.
const { execFile } = require('node:child_process');
const { createHash } = require('node:crypto');

const svg = (width, height, body) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${body}</svg>`;
const rect = (x, y, width, height, fill) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${fill}"/>`;
const rows = (...fills) => fills.map((fill, i) => rect(0, (i * 60) / fills.length, 90, 60, fill)).join('');
const columns = (...fills) => fills.map((fill, i) => rect((i * 90) / fills.length, 0, 90, 60, fill)).join('');
const disc = (radius, fill) => `<circle cx="45" cy="30" r="${radius}" fill="${fill}"/>`;

const FLAGS = new Map(Object.entries({
  ae: rows('#00732f', '#fff', '#000') + rect(0, 0, 24, 60, '#f00'),
  br: rows('#009b3a') + '<path d="M8 30 45 6 82 30 45 54z" fill="#fedf00"/>' + disc(14, '#002776'),
  de: rows('#000', '#d00', '#ffce00'),
  es: rows('#aa151b', '#f1bf00', '#f1bf00', '#aa151b'),
  fr: columns('#0055a4', '#fff', '#ef4135'),
  id: rows('#e70011', '#fff'),
  it: columns('#009246', '#fff', '#ce2b37'),
  jp: rows('#fff') + disc(18, '#bc002d'),
  se: rows('#006aa7') + rect(28, 0, 12, 60, '#fecc00') + rect(0, 24, 90, 12, '#fecc00'),
  vn: rows('#da251d') + '<path d="M45 12 55.600 44.600 27.900 24.400H62.100L34.400 44.600z" fill="#ff0"/>',
}));

function toPng(source) {
  return new Promise((resolve, reject) => {
    const done = (error, png) => (error ? reject(error) : resolve(png));
    execFile('rsvg-convert', { encoding: 'buffer' }, done).stdin.on('error', reject).end(source);
  });
}

// A smiling planet whose colours and ring follow from the id.
function avatar(id) {
  const [hue, shift, tilt, smile] = createHash('md5').update(id).digest();
  const colour = (turn, light) => `hsl(${Math.round(hue * 1.41 + turn) % 360},80%,${light}%)`;
  const ring = (sweep) => `<path d="M10 108A90 26 0 0 ${sweep} 190 108" transform="rotate(${(tilt % 44) - 22} 100 100)"
      fill="none" stroke="${colour(60, 86)}" stroke-width="8" stroke-linecap="round"/>`;
  return toPng(svg(200, 200, `
    <radialGradient id="body" cx=".35" cy=".3" r=".8">
      <stop stop-color="${colour(0, 78)}"/><stop offset="1" stop-color="${colour(30, 48)}"/>
    </radialGradient>
    ${rect(0, 0, 200, 200, colour(120 + (shift % 120), 22))}
    ${ring(1)}<circle cx="100" cy="100" r="60" fill="url(#body)"/>${ring(0)}
    <g fill="#1b1240"><circle cx="80" cy="82" r="7"/><circle cx="120" cy="82" r="7"/></g>
    <path d="M85 100Q100 ${110 + (smile % 12)} 115 100" fill="none" stroke="#1b1240" stroke-width="6"
      stroke-linecap="round"/>`));
}

const flag = (code) => (FLAGS.has(code) ? toPng(svg(90, 60, FLAGS.get(code))) : null);

module.exports = { avatar, flag, COUNTRIES: [...FLAGS.keys()] };
