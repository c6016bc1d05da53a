// Reads PNG pictures (grey, RGB, palette, grey with alpha or RGBA at up to 8 bits a channel, with
// a transparent colour or not, not interlaced) into pixels, with node's own zlib: the tests need
// no picture library. Colours come out as the game's decoder gives them: palette entries looked
// up, fewer bits scaled to 0..255, the transparent colour (tRNS) with alpha 0.
import { inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }; // by colour type
const PALETTE = 3;

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters; `bpp` bytes a pixel (at least 1), `stride` bytes a row.
function unfilter(raw, height, stride, bpp) {
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const type = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let x = 0; x < stride; ++x) {
      const left = x >= bpp ? out[at + x - bpp] : 0;
      const up = y > 0 ? out[at - stride + x] : 0;
      const upLeft = y > 0 && x >= bpp ? out[at - stride + x - bpp] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][type];
      if (predictor === undefined) throw new Error(`PNG row ${y} has filter type ${type}`);
      out[at + x] = (row[x] + predictor) & 0xff;
    }
  }
  return out;
}

// The chunks a decoder needs: the header's fields, the palette, tRNS and the joined IDAT.
function readChunks(bytes) {
  if (!bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG file');
  const png = { palette: null, transparency: null, data: [] };
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      png.width = body.readUInt32BE(0);
      png.height = body.readUInt32BE(4);
      png.depth = body[8];
      png.colourType = body[9];
      const depths = png.colourType === 0 || png.colourType === PALETTE ? [1, 2, 4, 8] : [8];
      if (!(png.colourType in CHANNELS) || !depths.includes(png.depth) || body[12] !== 0)
        throw new Error(`PNG of colour type ${png.colourType} at ${png.depth} bits, or interlaced`);
    } else if (kind === 'PLTE') {
      png.palette = body;
    } else if (kind === 'tRNS') {
      png.transparency = body;
    } else if (kind === 'IDAT') {
      png.data.push(body);
    } else if (kind === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  return png;
}

// { width, height, rgba } with rgba holding 4 bytes a pixel, rows top to bottom.
export function decodePngRgba(bytes) {
  const { width, height, depth, colourType, palette, transparency, data } = readChunks(bytes);
  const channels = CHANNELS[colourType];
  const stride = Math.ceil((width * channels * depth) / 8);
  const raw = unfilter(inflateSync(Buffer.concat(data)), height, stride, Math.max(1, (channels * depth) >> 3));
  // Sample `c` of pixel `x` in row `y`, as stored (before any scaling).
  const sample = depth === 8 ? (y, x, c) => raw[y * stride + x * channels + c] : (y, x, c) => {
    const bit = (x * channels + c) * depth;
    return (raw[y * stride + (bit >> 3)] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
  };
  const scale = colourType === PALETTE ? 1 : 255 / ((1 << depth) - 1);
  const hasAlpha = channels === 2 || channels === 4;
  // The transparent colour of grey or RGB pictures, stored as 16-bit samples.
  const key = !hasAlpha && colourType !== PALETTE && transparency
    ? Array.from({ length: channels }, (_, c) => transparency.readUInt16BE(2 * c)) : null;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0, o = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x, o += 4) {
      if (colourType === PALETTE) {
        const entry = sample(y, x, 0);
        palette.copy(rgba, o, entry * 3, entry * 3 + 3);
        rgba[o + 3] = transparency && entry < transparency.length ? transparency[entry] : 255;
        continue;
      }
      for (let c = 0; c < 3; ++c) rgba[o + c] = sample(y, x, channels < 3 ? 0 : c) * scale;
      rgba[o + 3] = hasAlpha ? sample(y, x, channels - 1) : 255;
      if (key && key.every((k, c) => k === sample(y, x, c))) rgba[o + 3] = 0;
    }
  }
  return { width, height, rgba };
}

// { width, height, rgb } with rgb holding 3 bytes a pixel, rows top to bottom.
export function decodePng(bytes) {
  const { width, height, rgba } = decodePngRgba(bytes);
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, o = 0; i < rgba.length; i += 4, o += 3) rgba.copy(rgb, o, i, i + 3);
  return { width, height, rgb };
}
