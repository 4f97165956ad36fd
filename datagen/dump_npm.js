// Reads characters (UTF-8, one per line) on stdin and prints, per character, a JSON object with
// the five-element letter of cnchar-info and the default pinyin reading of pinyin-pro.
'use strict';
const fs = require('fs');
const info = require('cnchar-info');
const { pinyin } = require('pinyin-pro');

const chars = fs.readFileSync(0, 'utf8').split('\n').filter((c) => c.length > 0);
const table = info.dict.info;
const out = {};
for (const c of chars) {
  const entry = table[c];
  const reading = pinyin(c, { toneType: 'none', type: 'array', v: false })[0] || '';
  out[c] = { element: entry ? entry[1] : '', reading };
}
process.stdout.write(JSON.stringify({
  versions: {
    'cnchar-info': require('cnchar-info/package.json').version,
    'pinyin-pro': require('pinyin-pro/package.json').version,
  },
  chars: out,
}));
