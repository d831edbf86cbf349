// node png.mjs IN.ppm OUT.png: a binary PPM (bc_app_icon's) as an RGB PNG, compressed with
// node's zlib.
import { readFileSync, writeFileSync } from 'fs';
import { deflateSync } from 'zlib';

const [input, output] = process.argv.slice(2);
const data = readFileSync(input);
const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(data.subarray(0, 64).toString('latin1'));
if (!header) {
  console.error(`png.mjs: ${input} is not a binary PPM of 8-bit channels`);
  process.exit(1);
}
const width = Number(header[1]), height = Number(header[2]);
const pixels = data.subarray(header[0].length);
if (pixels.length !== width * height * 3) {
  console.error(`png.mjs: ${input} holds ${pixels.length} bytes of pixels, not ${width * height * 3}`);
  process.exit(1);
}
const rows = Buffer.alloc((width * 3 + 1) * height);
for (let y = 0; y < height; ++y)
  pixels.copy(rows, y * (width * 3 + 1) + 1, y * width * 3, (y + 1) * width * 3);

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buffer) {
  let c = 0xffffffff;
  for (const b of buffer) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(type, 4, 'latin1');
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
  return out;
}
const ihdr = Buffer.alloc(13);
ihdr.writeUInt32BE(width, 0);
ihdr.writeUInt32BE(height, 4);
ihdr[8] = 8;  // bits per channel
ihdr[9] = 2;  // RGB
writeFileSync(output, Buffer.concat([
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  chunk('IHDR', ihdr),
  chunk('IDAT', deflateSync(rows, { level: 9 })),
  chunk('IEND', Buffer.alloc(0)),
]));
