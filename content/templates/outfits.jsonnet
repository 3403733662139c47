// The dress table beyond the characters' own outfits: places 98 to 261, each an outfit with its hanging garment
// (102000 + place) and its folded one (103000 + place). Place 261 is the prisoner's.
//
// The outfits are made by stepping through the cuts, the colourways and the patterns at different strides, so that
// neighbours differ in all three and no two are alike.
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local c = rt.color;

local first = 98, prisoner = 261;

local navy = '#4a5a9a', denim = '#5a6ab0', khaki = '#c9b27a', olive = '#8a9a5b', mint = '#9ee0c0', lilac = '#c4b0ee',
      lemon = '#fff07a', brown = '#a06a48', berry = '#c8507a', scarlet = '#f0564a', forest = '#4f9a68', slate = '#8e90a8';

// What each cut is worn with, unless a colourway says otherwise.
local cuts = [
  { cut: 'tee' },
  { cut: 'kimono', sleeves: 'long', legs: 'bare' },
  { cut: 'jumper', sleeves: 'long' },
  { cut: 'cape', sleeves: 'long', legs: 'tights' },
  { cut: 'dress', legs: 'bare' },
  { cut: 'hoodie', sleeves: 'long', shoes: 'trainers' },
  { cut: 'coat', sleeves: 'long', shoes: 'boots' },
  { cut: 'tank', sleeves: 'none', legs: 'shorts', shoes: 'trainers' },
  { cut: 'jacket', sleeves: 'long' },
  { cut: 'smock', legs: 'tights' },
  { cut: 'pinafore', legs: 'tights' },
  { cut: 'jumpsuit', sleeves: 'long', shoes: 'boots', sameLegs: true },
  { cut: 'poncho', sleeves: 'none' },
  { cut: 'puffer', sleeves: 'long', shoes: 'boots' },
  { cut: 'tailcoat', sleeves: 'long' },
  { cut: 'sundress', sleeves: 'none', legs: 'bare' },
  { cut: 'robe', sleeves: 'long', legs: 'bare', shoes: 'shoes' },
  { cut: 'spacesuit', sleeves: 'long', shoes: 'boots', sameLegs: true },
  { cut: 'peplum', legs: 'tights' },
  { cut: 'tabard', sleeves: 'long' },
  { cut: 'tunic', sleeves: 'long' },
  { cut: 'long', sleeves: 'long' },
  { cut: 'gown', sleeves: 'long', legs: 'bare' },
  { cut: 'tutu', sleeves: 'none', legs: 'tights' },
];

// Colours that go together: the garment, its pattern, its trim and accent, the legs and the shoes.
local colourways = [
  { color: c.coral, patternColor: c.white, trim: c.cream, accent: c.sun, legColor: navy, shoeColor: c.ink },
  { color: c.teal, patternColor: mint, trim: c.white, accent: c.coral, legColor: c.ink, shoeColor: brown },
  { color: c.sun, patternColor: c.white, trim: c.white, accent: c.sky, legColor: denim, shoeColor: c.coral },
  { color: c.grape, patternColor: lilac, trim: c.cream, accent: c.sun, legColor: c.ink, shoeColor: c.grape },
  { color: c.sky, patternColor: c.white, trim: navy, accent: c.sun, legColor: c.white, shoeColor: navy },
  { color: c.leaf, patternColor: lemon, trim: c.white, accent: c.pink, legColor: forest, shoeColor: c.sun },
  { color: c.pink, patternColor: c.white, trim: berry, accent: c.teal, legColor: lilac, shoeColor: c.grape },
  { color: navy, patternColor: c.sky, trim: c.white, accent: scarlet, legColor: slate, shoeColor: c.ink },
  { color: c.wood, patternColor: c.cream, trim: c.cream, accent: forest, legColor: olive, shoeColor: brown },
  { color: scarlet, patternColor: c.sun, trim: c.white, accent: c.ink, legColor: c.ink, shoeColor: c.ink },
  { color: mint, patternColor: c.teal, trim: c.white, accent: c.coral, legColor: c.teal, shoeColor: c.white },
  { color: berry, patternColor: c.pink, trim: c.cream, accent: lemon, legColor: c.ink, shoeColor: berry },
  { color: khaki, patternColor: olive, trim: brown, accent: c.leaf, legColor: brown, shoeColor: c.ink },
  { color: lemon, patternColor: c.coral, trim: c.white, accent: c.leaf, legColor: c.sky, shoeColor: c.leaf },
  { color: forest, patternColor: c.leaf, trim: c.sun, accent: c.white, legColor: khaki, shoeColor: brown },
  { color: lilac, patternColor: c.grape, trim: c.white, accent: c.pink, legColor: c.grape, shoeColor: c.white },
];

local patterns = ['plain', 'stripes', 'dots', 'checks', 'hearts', 'stars', 'zigzag', 'thin', 'plain', 'dots'];
local extras = [[], ['buttons'], [], ['pocket'], ['heart'], [], ['star'], ['flower'], [], ['bow'], ['belt'], ['badge']];

local described(k) =
  local cut = cuts[k % std.length(cuts)];
  local way = colourways[(k * 7 + std.floor(k / std.length(cuts))) % std.length(colourways)];
  local pattern = patterns[(k * 3 + std.floor(k / 5)) % std.length(patterns)];
  way + { legs: 'long', shoes: 'shoes', sleeves: 'short' } + { [f]: cut[f] for f in std.objectFields(cut) if f != 'sameLegs' }
  + { pattern: pattern, extras: extras[(k * 5 + 1) % std.length(extras)] }
  + (if std.objectHas(cut, 'sameLegs') then { legColor: way.color } else {});

// Ink and white stripes from the neck to the boots, with a number on the chest.
local prisonerOutfit = {
  cut: 'jumpsuit', color: c.white, pattern: 'stripes', patternColor: c.ink, extras: ['number'], sleeves: 'long',
  trim: c.white, accent: c.ink, legs: 'long', legColor: c.ink, shoes: 'boots', shoeColor: c.ink,
};

local descriptions = [described(k) for k in std.range(0, prisoner - first - 1)] + [prisonerOutfit];
local names = [descriptions[k].cut + '-' + (first + k) for k in std.range(0, prisoner - first - 1)] + ['prisoner-clothes'];

cast.dressRows(descriptions, names, first)
