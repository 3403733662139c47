// The 98 characters, one table. Ids 100000-100097 are the characters (the drawer knows them by these ids and groups
// them as below); 100100-100115 are the hair styles. Each row's outfit is also the dress table's row at the same
// place (the character's index from 100000), with its garments 102000 + place (hanging) and 103000 + place (folded).
// `hat`, `mask` and `glasses` name what a character wears on its face from the start (lib/accessories.libsonnet).
local rt = import 'lib/rt.libsonnet';
local cast = import 'lib/characters.libsonnet';
local c = rt.color;

// Colours that only clothes take, beside the palette.
local navy = '#4a5a9a', denim = '#5a6ab0', khaki = '#c9b27a', olive = '#8a9a5b', slate = '#8e90a8', orange = '#ff9a4d',
      mint = '#9ee0c0', lilac = '#c4b0ee', lemon = '#fff07a', brown = '#a06a48', berry = '#c8507a', snow = '#eef2f8',
      scarlet = '#f0564a', forest = '#4f9a68';

// The drawer's groups, each shown by its button: children at school age (1), grown-ups at work (2), grandparents
// (3) and toddlers (4). The three teenagers are in none of them, only among everybody (0).
local groups = {
  children: [100006, 100007, 100008, 100010, 100012, 100013, 100014, 100017, 100018, 100019, 100026, 100028, 100029,
             100038, 100040, 100041, 100042, 100045, 100049, 100051, 100053, 100059, 100062, 100063, 100067, 100070,
             100072, 100077, 100080, 100081, 100082, 100083, 100084, 100086, 100087],
  grownUps: [100000, 100004, 100005, 100009, 100016, 100020, 100021, 100022, 100025, 100027, 100030, 100031, 100033,
             100034, 100043, 100044, 100046, 100047, 100048, 100052, 100054, 100056, 100058, 100060, 100061, 100065,
             100066, 100068, 100071, 100073, 100074, 100075, 100076, 100078, 100079, 100085, 100088, 100089, 100090,
             100091, 100092],
  grandparents: [100035, 100036, 100037, 100050, 100069, 100094, 100095, 100096, 100097],
  toddlers: [100002, 100003, 100011, 100015, 100023, 100024, 100032, 100055, 100057, 100064],
  teenagers: [100001, 100039, 100093],
};

// Grown-ups, each dressed for a trade.
local grownUps = [
  { name: 'doctor', skin: 'tan', hair: ['side-part', 'dark'], eyes: '眼睛1', mouth: 'mouth-smile',
    outfit: { cut: 'long', color: snow, extras: ['lapels', 'pocket', 'cross'], sleeves: 'long', trim: c.white, accent: scarlet, legColor: c.teal } },
  { name: 'nurse', skin: 'rose', hair: ['bun', 'auburn'], eyes: 'eyes-lashes', mouth: 'mouth-grin',
    outfit: { cut: 'dress', color: c.teal, extras: ['collar', 'cross'], trim: c.white, accent: c.white, legs: 'bare', shoeColor: c.white } },
  { name: 'chef', hat: 'chef', skin: 'peach', hair: ['crop', 'brown'], eyes: 'eyes-small', mouth: 'mouth-teeth', mustache: 'mustache',
    outfit: { cut: 'tunic', color: c.white, extras: ['scarf', 'buttons'], sleeves: 'long', trim: slate, accent: scarlet, legs: 'long', legColor: c.ink } },
  { name: 'baker', skin: 'cocoa', hair: ['curls-short', 'black'], eyes: '眼睛1', mouth: 'mouth-grin',
    outfit: { cut: 'tee', color: c.wood, extras: ['apron'], trim: c.cream, legColor: brown, shoeColor: brown } },
  { name: 'firefighter', hat: 'helmet', skin: 'caramel', hair: ['buzz', 'black'], eyes: 'eyes-small', mouth: 'mouth-smile', brows: true,
    outfit: { cut: 'tunic', color: scarlet, extras: ['bands', 'zip'], sleeves: 'long', trim: c.sun, legColor: scarlet, shoes: 'boots', shoeColor: c.ink } },
  { name: 'police-officer', skin: 'brown', hair: ['bun', 'black'], eyes: 'eyes-lashes', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: navy, extras: ['collar', 'badge', 'buttons'], trim: c.sky, accent: c.sun, legColor: navy } },
  { name: 'builder', hat: 'hardhat', skin: 'honey', hair: ['crop', 'ginger'], eyes: '眼睛1', mouth: 'mouth-teeth', cheeks: 'characters/face/freckles',
    outfit: { cut: 'tee', color: orange, extras: ['bands', 'pocket'], trim: lemon, legColor: denim, shoes: 'boots', shoeColor: c.wood } },
  { name: 'farmer', skin: 'rose', hair: ['ponytail', 'blond'], eyes: 'eyes-lashes', mouth: 'mouth-grin',
    outfit: { cut: 'tee', color: c.coral, pattern: 'checks', patternColor: c.white, extras: ['bib'], accent: denim, trim: c.sun, legColor: denim, shoes: 'boots', shoeColor: forest } },
  { name: 'postal-worker', skin: 'ebony', hair: ['side-part', 'black'], eyes: 'eyes-small', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: c.sky, extras: ['sash', 'badge'], accent: c.wood, legs: 'shorts', legColor: navy, shoes: 'trainers', shoeColor: navy } },
  { name: 'teacher', skin: 'porcelain', hair: ['bob', 'chestnut'], eyes: 'eyes-wide', mouth: 'mouth-smile',
    outfit: { cut: 'tunic', color: c.grape, extras: ['cardigan', 'flower'], sleeves: 'long', trim: c.cream, accent: c.pink, legs: 'tights', legColor: navy, shoeColor: c.coral } },
  { name: 'painter', skin: 'cocoa', hair: ['puffs', 'dark'], eyes: 'eyes-lashes', mouth: 'mouth-2',
    outfit: { cut: 'tee', color: c.white, extras: ['apron', 'brush'], trim: c.teal, legColor: c.ink, shoes: 'trainers', shoeColor: c.coral } },
  { name: 'scientist', glasses: 'square', skin: 'peach', hair: ['curls', 'grey'], eyes: 'eyes-small', mouth: 'mouth-oh', brows: true,
    outfit: { cut: 'long', color: '#f2f4ff', extras: ['pockets', 'zip'], sleeves: 'long', trim: c.sky, legColor: c.grape } },
  { name: 'astronaut', skin: 'brown', hair: ['buzz', 'dark'], eyes: 'eyes-wide', mouth: 'mouth-grin',
    outfit: { cut: 'tunic', color: snow, extras: ['stripe', 'star', 'zip'], sleeves: 'long', trim: slate, accent: c.sky, legColor: snow, shoes: 'boots', shoeColor: slate } },
  { name: 'pilot', skin: 'honey', hair: ['quiff', 'ash'], eyes: '眼睛1', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: navy, extras: ['lapels', 'shirt', 'tie', 'badge'], sleeves: 'long', trim: c.white, accent: c.sun, legColor: navy } },
  { name: 'sailor', skin: 'tan', hair: ['wavy', 'brown'], eyes: 'eyes-lashes', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: c.white, pattern: 'stripes', patternColor: c.sky, extras: ['collar', 'anchor'], trim: navy, accent: scarlet, legs: 'long', legColor: c.white, shoeColor: navy } },
  { name: 'ballet-dancer', skin: 'caramel', hair: ['topknot', 'black'], eyes: 'eyes-lashes', mouth: 'mouth-smile',
    outfit: { cut: 'tutu', color: c.pink, sleeves: 'none', extras: ['lace'], trim: c.white, legs: 'tights', legColor: '#ffd0e2', shoeColor: c.pink } },
  { name: 'conductor', skin: 'porcelain', hair: ['side-part', 'white'], eyes: 'eyes-small', mouth: 'mouth-smile', mustache: 'mustache',
    outfit: { cut: 'tunic', color: c.ink, extras: ['lapels', 'shirt', 'bow'], sleeves: 'long', trim: c.white, accent: scarlet, legColor: c.ink } },
  { name: 'gardener', skin: 'ebony', hair: ['braids', 'black'], eyes: '眼睛1', mouth: 'mouth-grin',
    outfit: { cut: 'tee', color: c.leaf, extras: ['apron'], trim: c.wood, legColor: olive, shoes: 'boots', shoeColor: forest } },
  { name: 'mechanic', skin: 'rose', hair: ['crop', 'dark'], eyes: 'eyes-small', mouth: 'mouth-teeth', brows: true,
    outfit: { cut: 'tunic', color: denim, extras: ['zip', 'pockets', 'wrench'], sleeves: 'long', trim: c.sun, accent: slate, legColor: denim, shoes: 'boots', shoeColor: c.ink } },
  { name: 'shopkeeper', skin: 'tan', hair: ['long', 'black'], eyes: 'eyes-lashes', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: c.cream, pattern: 'thin', patternColor: c.coral, extras: ['apron'], trim: c.coral, legColor: c.ink } },
  { name: 'waiter', skin: 'caramel', hair: ['quiff', 'black'], eyes: '眼睛1', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: c.white, extras: ['vest', 'bow'], sleeves: 'long', accent: c.ink, legColor: c.ink } },
  { name: 'footballer', skin: 'cocoa', hair: ['buzz', 'black'], eyes: 'eyes-wide', mouth: 'mouth-2',
    outfit: { cut: 'tee', color: scarlet, extras: ['number', 'stripe'], trim: c.white, accent: c.white, legs: 'shorts', legColor: c.white, shoes: 'trainers', shoeColor: c.ink } },
  { name: 'lifeguard', glasses: 'sunglasses', skin: 'honey', hair: ['ponytail', 'ginger'], eyes: 'eyes-lashes', mouth: 'mouth-grin', cheeks: 'characters/face/freckles',
    outfit: { cut: 'tee', color: c.coral, sleeves: 'none', extras: ['cross'], accent: c.white, legs: 'shorts', legColor: c.sun, shoeColor: c.sun } },
  { name: 'vet', skin: 'porcelain', hair: ['pigtails', 'brown'], eyes: '眼睛1', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: c.teal, extras: ['pocket', 'heart'], accent: c.pink, legColor: navy, shoes: 'trainers', shoeColor: c.white } },
  { name: 'dentist', skin: 'brown', hair: ['bob', 'dark'], eyes: 'eyes-wide', mouth: 'mouth-teeth',
    outfit: { cut: 'tunic', color: '#a8dcf0', extras: ['collar', 'pockets'], trim: c.white, legColor: '#a8dcf0', shoeColor: c.white } },
  { name: 'hairdresser', skin: 'rose', hair: ['wavy', 'pink'], eyes: 'eyes-lashes', mouth: 'mouth-2',
    outfit: { cut: 'tee', color: c.pink, extras: ['apron'], trim: c.grape, legColor: c.ink, shoeColor: c.grape } },
  { name: 'cleaner', skin: 'tan', hair: ['curls-short', 'brown'], eyes: 'eyes-small', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: mint, extras: ['bib'], accent: c.teal, trim: c.white, legColor: c.teal, shoes: 'boots', shoeColor: c.sun } },
  { name: 'bus-driver', skin: 'peach', hair: ['bald', 'grey'], eyes: '眼睛1', mouth: 'mouth-grin', mustache: 'beard',
    outfit: { cut: 'tee', color: c.sky, extras: ['tie', 'badge', 'pocket'], accent: navy, legColor: navy } },
  { name: 'train-guard', skin: 'ebony', hair: ['crop', 'black'], eyes: 'eyes-small', mouth: 'mouth-smile',
    outfit: { cut: 'tunic', color: c.grape, extras: ['buttons', 'badge', 'belt'], sleeves: 'long', trim: c.sun, accent: c.sun, legColor: c.ink } },
  { name: 'zookeeper', skin: 'caramel', hair: ['ponytail', 'dark'], eyes: 'eyes-wide', mouth: 'mouth-grin',
    outfit: { cut: 'tee', color: khaki, extras: ['pockets', 'badge'], accent: c.leaf, legs: 'shorts', legColor: olive, shoes: 'boots', shoeColor: brown } },
  { name: 'librarian', glasses: 'round', skin: 'honey', hair: ['bun', 'dark'], eyes: 'eyes-small', mouth: 'mouth-smile',
    outfit: { cut: 'dress', color: c.teal, pattern: 'dots', patternColor: mint, extras: ['cardigan', 'collar'], sleeves: 'long', trim: c.cream, legs: 'tights', legColor: c.grape, shoeColor: c.ink } },
  { name: 'fisher', skin: 'rose', hair: ['curls', 'auburn'], eyes: '眼睛1', mouth: 'mouth-teeth', mustache: 'beard',
    outfit: { cut: 'long', color: c.sun, extras: ['hood', 'zip', 'pockets'], sleeves: 'long', trim: c.white, legColor: c.sun, shoes: 'boots', shoeColor: c.teal } },
  { name: 'magician', hat: 'tophat', skin: 'tan', hair: ['quiff', 'plum'], eyes: 'eyes-wide', mouth: 'mouth-2',
    outfit: { cut: 'long', color: c.grape, pattern: 'stars', patternColor: c.sun, extras: ['bow'], sleeves: 'long', accent: c.sun, legColor: c.ink } },
  { name: 'clown', skin: 'porcelain', hair: ['curls', 'blue'], eyes: 'eyes-wide', mouth: 'mouth-grin', nose: 'nose-round',
    outfit: { cut: 'tee', color: c.sun, pattern: 'dots', patternColor: c.coral, extras: ['bow', 'buttons'], trim: c.sky, accent: c.leaf, legColor: c.sky, shoeColor: scarlet } },
  { name: 'king', hat: 'crown', skin: 'cocoa', hair: ['curls-short', 'grey'], eyes: 'eyes-small', mouth: 'mouth-smile', mustache: 'beard',
    outfit: { cut: 'gown', color: berry, extras: ['ermine', 'sash'], sleeves: 'long', trim: c.white, accent: c.sun, legColor: c.ink, shoeColor: c.sun } },
  { name: 'queen', skin: 'rose', hair: ['long', 'blond'], eyes: 'eyes-lashes', mouth: 'mouth-smile',
    outfit: { cut: 'gown', color: c.sky, extras: ['ermine', 'lace'], sleeves: 'long', trim: c.white, legs: 'bare', shoeColor: c.sun } },
  { name: 'detective', skin: 'caramel', hair: ['side-part', 'brown'], eyes: 'eyes-small', mouth: 'mouth-3', mustache: 'mustache',
    outfit: { cut: 'long', color: khaki, extras: ['lapels', 'belt', 'buttons'], sleeves: 'long', trim: brown, accent: brown, legColor: brown, shoeColor: brown } },
  { name: 'photographer', skin: 'peach', hair: ['pigtails', 'plum'], eyes: 'eyes-wide', mouth: 'mouth-oh',
    outfit: { cut: 'tee', color: c.white, pattern: 'thin', patternColor: lilac, extras: ['vest', 'pockets'], accent: olive, legColor: denim, shoes: 'trainers', shoeColor: c.grape } },
  { name: 'courier', skin: 'brown', hair: ['braids', 'dark'], eyes: '眼睛1', mouth: 'mouth-teeth',
    outfit: { cut: 'tee', color: c.sun, pattern: 'zigzag', patternColor: orange, sleeves: 'short', legs: 'shorts', legColor: c.ink, shoes: 'trainers', shoeColor: c.leaf } },
  { name: 'office-worker', skin: 'porcelain', hair: ['side-part', 'blond'], eyes: '眼睛1', mouth: 'mouth-smile',
    outfit: { cut: 'tee', color: slate, extras: ['lapels', 'shirt', 'tie'], sleeves: 'long', trim: c.white, accent: scarlet, legColor: slate } },
  { name: 'ski-teacher', skin: 'honey', hair: ['long', 'ginger'], eyes: 'eyes-lashes', mouth: 'mouth-grin',
    outfit: { cut: 'tunic', color: scarlet, extras: ['zip', 'rays'], sleeves: 'long', trim: c.white, legColor: c.ink, shoes: 'boots', shoeColor: c.sky } },
] + [];

// Children at school age.
local children = [
  { name: 'boy-stripes', skin: 'brown', hair: ['curls', 'black'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { color: c.teal, pattern: 'stripes', patternColor: c.white, legColor: denim } },
  { name: 'girl-dots', skin: 'rose', hair: ['long', 'ginger'], eyes: '眼睛1', mouth: 'mouth-smile', outfit: { cut: 'dress', color: c.sky, pattern: 'dots', patternColor: c.white, legs: 'bare', shoeColor: berry } },
  { name: 'boy-sleepy', skin: 'tan', hair: ['crop', 'black'], eyes: 'eyes-small', mouth: 'mouth-oh', outfit: { color: c.sun, extras: ['buttons'], legColor: c.teal, shoeColor: c.teal } },
  { name: 'girl-puffs', skin: 'cocoa', hair: ['puffs', 'black'], eyes: 'eyes-lashes', mouth: 'mouth-grin', outfit: { cut: 'dress', color: c.pink, pattern: 'dots', patternColor: c.white, sleeves: 'short', legs: 'bare', shoeColor: c.grape } },
  { name: 'girl-bob', skin: 'peach', hair: ['bob', 'black'], eyes: '眼睛1', mouth: 'mouth-smile', outfit: { color: c.leaf, pattern: 'stripes', patternColor: c.white, legs: 'shorts', legColor: c.coral, shoeColor: scarlet } },
  { name: 'boy-messy', skin: 'rose', hair: ['crop', 'blond'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { color: c.coral, legs: 'shorts', legColor: c.sky, shoes: 'trainers', shoeColor: navy } },
  { name: 'footballer-kid', skin: 'ebony', hair: ['curls-short', 'black'], eyes: 'eyes-small', mouth: 'mouth-grin', outfit: { color: c.leaf, extras: ['number'], trim: c.white, accent: c.leaf, legs: 'shorts', legColor: c.white, shoes: 'trainers', shoeColor: c.ink } },
  { name: 'ballerina-kid', skin: 'porcelain', hair: ['bun', 'chestnut'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { cut: 'tutu', color: lilac, sleeves: 'none', extras: ['lace'], trim: c.white, legs: 'tights', legColor: c.white, shoeColor: c.pink } },
  { name: 'pyjamas', skin: 'honey', hair: ['curls-short', 'brown'], eyes: 'eyes-small', mouth: 'mouth-3', outfit: { color: c.sky, pattern: 'stars', patternColor: c.sun, sleeves: 'long', extras: ['buttons'], trim: c.white, legColor: c.sky, shoeColor: c.pink } },
  { name: 'raincoat', skin: 'caramel', hair: ['pigtails', 'dark'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { cut: 'tunic', color: c.sun, extras: ['hood', 'buttons'], sleeves: 'long', trim: c.white, legs: 'tights', legColor: c.teal, shoes: 'boots', shoeColor: c.coral } },
  { name: 'school-boy', skin: 'peach', hair: ['side-part', 'brown'], eyes: '眼睛1', mouth: 'mouth-smile', outfit: { color: c.white, extras: ['vest', 'tie'], sleeves: 'long', accent: navy, legs: 'shorts', legColor: slate, shoeColor: c.ink } },
  { name: 'school-girl', skin: 'brown', hair: ['braids', 'black'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { cut: 'dress', color: navy, extras: ['collar', 'tie'], trim: c.white, accent: scarlet, legs: 'tights', legColor: c.white, shoeColor: c.ink } },
  { name: 'superhero', skin: 'tan', hair: ['quiff', 'black'], eyes: 'eyes-wide', mouth: 'mouth-2', outfit: { color: scarlet, extras: ['star', 'belt'], sleeves: 'long', accent: c.sun, trim: c.sky, legs: 'tights', legColor: navy, shoes: 'boots', shoeColor: c.sun } },
  { name: 'princess', skin: 'cocoa', hair: ['wavy', 'dark'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { cut: 'gown', color: c.pink, extras: ['lace', 'heart'], trim: c.white, accent: berry, legs: 'bare', shoeColor: c.sun } },
  { name: 'pirate', hat: 'pirate', skin: 'rose', hair: ['curls', 'auburn'], eyes: 'eyes-small', mouth: 'mouth-teeth', cheeks: 'characters/face/freckles', outfit: { color: c.white, pattern: 'stripes', patternColor: scarlet, extras: ['sash'], accent: c.ink, legs: 'shorts', legColor: c.ink, shoes: 'boots', shoeColor: brown } },
  { name: 'dino-hoodie', skin: 'peach', hair: ['crop', 'chestnut'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { color: c.leaf, pattern: 'zigzag', patternColor: forest, extras: ['hood', 'zip'], sleeves: 'long', trim: c.sun, legColor: forest, shoes: 'trainers', shoeColor: c.sun } },
  { name: 'sailor-girl', skin: 'honey', hair: ['pigtails', 'blond'], eyes: '眼睛1', mouth: 'mouth-smile', outfit: { cut: 'dress', color: c.white, extras: ['collar', 'bow'], trim: navy, accent: scarlet, legs: 'bare', shoeColor: navy } },
  { name: 'checked-shirt', skin: 'ebony', hair: ['curls-short', 'black'], eyes: 'eyes-small', mouth: 'mouth-smile', outfit: { color: c.sky, pattern: 'checks', patternColor: c.white, extras: ['pocket'], legColor: denim, shoes: 'trainers', shoeColor: c.coral } },
  { name: 'tank-top', skin: 'caramel', hair: ['buzz', 'dark'], eyes: '眼睛1', mouth: 'mouth-teeth', outfit: { color: orange, sleeves: 'none', extras: ['rays'], trim: c.white, legs: 'shorts', legColor: c.teal, shoes: 'trainers', shoeColor: c.white } },
  { name: 'heart-jumper', skin: 'porcelain', hair: ['ponytail', 'brown'], eyes: 'eyes-lashes', mouth: 'mouth-grin', outfit: { color: c.grape, extras: ['heart'], sleeves: 'long', accent: c.pink, legs: 'tights', legColor: c.pink, shoeColor: c.grape } },
  { name: 'hearts-dress', skin: 'tan', hair: ['bob', 'auburn'], eyes: 'eyes-wide', mouth: 'mouth-smile', outfit: { cut: 'dress', color: c.coral, pattern: 'hearts', patternColor: c.white, legs: 'bare', shoeColor: c.white } },
  { name: 'overalls', skin: 'rose', hair: ['crop', 'ginger'], eyes: '眼睛1', mouth: 'mouth-2', cheeks: 'characters/face/freckles', outfit: { color: c.sun, extras: ['bib'], accent: c.coral, trim: c.white, legColor: c.coral, shoeColor: c.teal } },
  { name: 'explorer', skin: 'brown', hair: ['side-part', 'black'], eyes: 'eyes-small', mouth: 'mouth-oh', outfit: { color: khaki, extras: ['pockets', 'sash'], accent: brown, legs: 'shorts', legColor: olive, shoes: 'boots', shoeColor: brown } },
  { name: 'artist-kid', skin: 'honey', hair: ['topknot', 'dark'], eyes: 'eyes-lashes', mouth: 'mouth-grin', outfit: { color: c.white, extras: ['apron', 'brush'], trim: c.sky, legColor: c.grape, shoes: 'trainers', shoeColor: c.sky } },
  { name: 'skater', skin: 'cocoa', hair: ['quiff', 'dark'], eyes: '眼睛1', mouth: 'mouth-teeth', outfit: { color: c.teal, pattern: 'thin', patternColor: c.sun, legs: 'shorts', legColor: c.ink, shoes: 'trainers', shoeColor: scarlet } },
  { name: 'gardener-kid', skin: 'peach', hair: ['pigtails', 'ginger'], eyes: 'eyes-lashes', mouth: 'mouth-smile', cheeks: 'characters/face/freckles', outfit: { cut: 'dress', color: c.leaf, pattern: 'dots', patternColor: lemon, extras: ['pockets'], legs: 'bare', shoes: 'boots', shoeColor: c.sun } },
  { name: 'swimmer-kid', glasses: 'goggles', skin: 'caramel', hair: ['bun', 'dark'], eyes: 'eyes-wide', mouth: 'mouth-2', outfit: { cut: 'tee', color: c.sky, sleeves: 'none', pattern: 'zigzag', patternColor: c.white, legs: 'shorts', legColor: c.sky, shoeColor: c.sun } },
  { name: 'sweater-boy', skin: 'porcelain', hair: ['curls-short', 'ash'], eyes: 'eyes-small', mouth: 'mouth-smile', outfit: { color: berry, pattern: 'zigzag', patternColor: c.pink, sleeves: 'long', legColor: navy, shoeColor: brown } },
  { name: 'cowgirl', hat: 'cowboy', skin: 'tan', hair: ['braids', 'ginger'], eyes: '眼睛1', mouth: 'mouth-teeth', outfit: { color: c.coral, pattern: 'checks', patternColor: c.cream, extras: ['vest'], accent: c.wood, legColor: denim, shoes: 'boots', shoeColor: brown } },
  { name: 'scout', skin: 'ebony', hair: ['puffs', 'dark'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { color: olive, extras: ['scarf', 'badge', 'pocket'], accent: c.sun, legs: 'shorts', legColor: khaki, shoeColor: brown } },
  { name: 'stargazer', skin: 'rose', hair: ['long', 'plum'], eyes: 'eyes-wide', mouth: 'mouth-oh', outfit: { cut: 'dress', color: navy, pattern: 'stars', patternColor: c.sun, sleeves: 'long', legs: 'tights', legColor: c.grape, shoeColor: c.sun } },
  { name: 'chef-kid', skin: 'honey', hair: ['buzz', 'brown'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { cut: 'tunic', color: c.white, extras: ['buttons', 'scarf'], trim: slate, accent: c.sky, legColor: c.ink, shoes: 'trainers', shoeColor: c.ink } },
  { name: 'bow-dress', skin: 'brown', hair: ['bob', 'dark'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { cut: 'dress', color: lemon, extras: ['bow', 'lace'], trim: c.white, accent: c.coral, legs: 'bare', shoeColor: c.coral } },
  { name: 'rocket-tee', skin: 'peach', hair: ['crop', 'dark'], eyes: 'eyes-wide', mouth: 'mouth-2', outfit: { color: c.ink, extras: ['star'], accent: c.sun, legs: 'long', legColor: c.sky, shoes: 'trainers', shoeColor: c.leaf } },
  { name: 'flower-girl', skin: 'cocoa', hair: ['wavy', 'black'], eyes: 'eyes-lashes', mouth: 'mouth-grin', outfit: { cut: 'dress', color: mint, extras: ['flower', 'lace'], accent: c.pink, trim: c.sun, legs: 'bare', shoeColor: c.pink } },
];

// Grandparents.
local grandparents = [
  { name: 'granny', glasses: 'round', skin: 'peach', hair: ['bun', 'white'], eyes: '眼睛1', mouth: 'mouth-smile', wrinkles: true, outfit: { cut: 'dress', color: c.grape, extras: ['buttons', 'collar'], trim: c.white, legs: 'bare', shoeColor: c.ink } },
  { name: 'grandpa', skin: 'rose', hair: ['bald', 'white'], eyes: 'eyes-small', mouth: 'mouth-grin', wrinkles: true, brows: true, mustache: 'mustache', outfit: { color: c.white, extras: ['vest'], sleeves: 'long', accent: brown, legColor: slate, shoeColor: brown } },
  { name: 'grandma-cardigan', skin: 'cocoa', hair: ['curls-short', 'grey'], eyes: 'eyes-lashes', mouth: 'mouth-smile', wrinkles: true, outfit: { cut: 'tunic', color: c.pink, extras: ['cardigan', 'flower'], sleeves: 'long', trim: c.white, accent: c.coral, legs: 'tights', legColor: c.grape, shoeColor: c.grape } },
  { name: 'grandpa-sweater', skin: 'tan', hair: ['side-part', 'grey'], eyes: '眼睛1', mouth: 'mouth-smile', wrinkles: true, mustache: 'beard', outfit: { color: forest, pattern: 'zigzag', patternColor: c.sun, sleeves: 'long', legColor: c.wood, shoeColor: c.ink } },
  { name: 'grandma-flowers', skin: 'porcelain', hair: ['bob', 'white'], eyes: 'eyes-small', mouth: 'mouth-grin', wrinkles: true, outfit: { cut: 'dress', color: c.sky, pattern: 'dots', patternColor: c.pink, extras: ['collar'], trim: c.white, legs: 'bare', shoeColor: navy } },
  { name: 'grandpa-suit', skin: 'ebony', hair: ['bald', 'grey'], eyes: 'eyes-small', mouth: 'mouth-smile', wrinkles: true, brows: true, outfit: { cut: 'tunic', color: brown, pattern: 'checks', patternColor: c.wood, extras: ['lapels', 'shirt', 'bow'], sleeves: 'long', trim: c.white, accent: c.teal, legColor: brown, shoeColor: c.ink } },
  { name: 'grandma-scarf', skin: 'honey', hair: ['topknot', 'grey'], eyes: '眼睛1', mouth: 'mouth-oh', wrinkles: true, outfit: { cut: 'dress', color: c.teal, extras: ['scarf'], sleeves: 'long', accent: c.sun, legs: 'tights', legColor: c.wood, shoeColor: brown } },
  { name: 'grandpa-gardener', skin: 'caramel', hair: ['crop', 'white'], eyes: 'eyes-small', mouth: 'mouth-teeth', wrinkles: true, mustache: 'mustache', outfit: { color: c.sky, pattern: 'checks', patternColor: c.white, extras: ['bib'], accent: olive, trim: c.sun, legColor: olive, shoes: 'boots', shoeColor: forest } },
  { name: 'grandma-knits', skin: 'brown', hair: ['puffs', 'white'], eyes: 'eyes-lashes', mouth: 'mouth-2', wrinkles: true, outfit: { color: c.coral, pattern: 'thin', patternColor: c.cream, sleeves: 'long', extras: ['heart'], accent: c.sun, legColor: c.ink, shoeColor: c.coral } },
];

// Toddlers.
local toddlers = [
  { name: 'toddler-dungarees', skin: 'peach', hair: ['crop', 'blond'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { color: c.sun, extras: ['bib'], accent: c.teal, trim: c.white, legColor: c.teal, shoeColor: c.coral } },
  { name: 'toddler-onesie', skin: 'brown', hair: ['buzz', 'black'], eyes: 'eyes-wide', mouth: 'mouth-oh', outfit: { color: mint, pattern: 'dots', patternColor: c.white, extras: ['buttons'], sleeves: 'long', trim: c.teal, legColor: mint, shoeColor: c.teal } },
  { name: 'toddler-dress', skin: 'rose', hair: ['puffs', 'ginger'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { cut: 'dress', color: c.coral, extras: ['collar'], trim: c.white, legs: 'bare', shoeColor: c.pink } },
  { name: 'toddler-stripes', skin: 'cocoa', hair: ['curls-short', 'dark'], eyes: '眼睛1', mouth: 'mouth-grin', outfit: { color: c.grape, pattern: 'stripes', patternColor: lilac, legs: 'shorts', legColor: c.sun, shoeColor: c.grape } },
  { name: 'toddler-bunny', skin: 'porcelain', hair: ['topknot', 'brown'], eyes: 'eyes-wide', mouth: 'mouth-2', outfit: { color: c.pink, extras: ['heart', 'buttons'], sleeves: 'long', accent: c.white, trim: c.white, legColor: c.pink, shoeColor: c.white } },
  { name: 'toddler-frog', skin: 'tan', hair: ['curls', 'brown'], eyes: 'eyes-small', mouth: 'mouth-grin', outfit: { color: c.leaf, extras: ['hood'], sleeves: 'long', trim: c.white, legColor: c.leaf, shoes: 'boots', shoeColor: c.sun } },
  { name: 'toddler-sunny', skin: 'honey', hair: ['pigtails', 'blond'], eyes: 'eyes-lashes', mouth: 'mouth-grin', outfit: { cut: 'dress', color: lemon, pattern: 'hearts', patternColor: c.coral, legs: 'bare', shoeColor: c.sky } },
  { name: 'toddler-sailor', skin: 'caramel', hair: ['side-part', 'black'], eyes: '眼睛1', mouth: 'mouth-smile', outfit: { color: c.white, extras: ['collar', 'anchor'], trim: c.sky, accent: navy, legs: 'shorts', legColor: navy, shoeColor: c.white } },
  { name: 'toddler-stars', skin: 'ebony', hair: ['bob', 'black'], eyes: 'eyes-wide', mouth: 'mouth-smile', outfit: { cut: 'tunic', color: c.sky, pattern: 'stars', patternColor: c.white, legs: 'tights', legColor: c.white, shoeColor: c.sun } },
  { name: 'toddler-checks', skin: 'rose', hair: ['quiff', 'ash'], eyes: 'eyes-small', mouth: 'mouth-oh', outfit: { color: c.coral, pattern: 'checks', patternColor: c.sun, legs: 'long', legColor: denim, shoes: 'trainers', shoeColor: c.leaf } },
];

// Teenagers.
local teenagers = [
  { name: 'teen-hoodie', skin: 'caramel', hair: ['crop', 'dark'], eyes: 'eyes-small', mouth: 'mouth-smile', outfit: { color: slate, extras: ['hood', 'zip', 'pockets'], sleeves: 'long', trim: c.white, legColor: c.ink, shoes: 'trainers', shoeColor: c.white } },
  { name: 'teen-jacket', skin: 'porcelain', hair: ['long', 'blue'], eyes: 'eyes-lashes', mouth: 'mouth-smile', outfit: { color: denim, extras: ['lapels', 'pockets'], sleeves: 'long', legs: 'tights', legColor: c.ink, shoes: 'boots', shoeColor: c.ink } },
  { name: 'teen-music', skin: 'ebony', hair: ['curls', 'black'], eyes: '眼睛1', mouth: 'mouth-teeth', outfit: { color: c.ink, extras: ['stripe', 'star'], accent: c.pink, legs: 'long', legColor: c.grape, shoes: 'trainers', shoeColor: c.sun } },
];

local ages = { children: 'child', grownUps: 'adult', grandparents: 'elder', toddlers: 'toddler', teenagers: 'teen' };
local tables = { children: children, grownUps: grownUps, grandparents: grandparents, toddlers: toddlers, teenagers: teenagers };
local byId = {
  [std.toString(groups[g][i])]: tables[g][i] { age: ages[g] }
  for g in std.objectFields(groups)
  for i in std.range(0, std.length(groups[g]) - 1)
};
assert [g for g in std.objectFields(groups) if std.length(groups[g]) != std.length(tables[g])] == [] : 'every group has its rows';
local rows = [byId[std.toString(cast.firstCharacterId + i)] for i in std.range(0, 97)];

cast.characters(rows) + cast.shared
// Their outfits are the first rows of the dress table.
+ cast.dressRows([row.outfit for row in rows], [row.name + '-clothes' for row in rows])
