// The pictures that cover the screen while a room is left: a round window onto a corner of the town, each with one of
// the map's creatures in it. Made of the map's own pictures, so that the way out looks like the place one goes to.
local rt = import 'lib/rt.libsonnet';
local c = rt.color;

local size = 300;
local middle = [150, 146];
local rim = 142;  // The white ring's outer edge; its shade lies 6 px below.
local inner = 131;

local group(transform, body) = ['<g transform="' + transform + '">', body, '</g>'];
local circle(x, y, r, fill, extra='') =
  '<circle cx="' + x + '" cy="' + y + '" r="' + r + '" fill="' + fill + '"' + extra + '/>';
local path(d, fill) = '<path d="' + d + '" fill="' + fill + '"/>';

// A hill whose top is at `top`, from one side of the window to the other.
local hill(top, fill, lean=0) =
  path('M-10 310V' + (top + 40) + 'C' + (40 + lean) + ' ' + (top + 4) + ' ' + (110 + lean) + ' ' + top + ' ' + (160 + lean) + ' ' + top
       + 'S' + (270 + lean) + ' ' + (top + 8) + ' 310 ' + (top + 34) + 'V310z', fill);

// `sky` runs from the top colour to the one at the horizon.
local window(name, sky, body) = rt.svg(size, size, [
  '<defs><linearGradient id="' + name + '-sky" x2="0" y2="1"><stop stop-color="' + sky[0] + '"/>',
  '<stop offset="0.75" stop-color="' + sky[1] + '"/></linearGradient>',
  '<clipPath id="' + name + '-hole">', circle(middle[0], middle[1], inner, '#fff'), '</clipPath></defs>',
  circle(middle[0], middle[1] + 6, rim, rt.shade(sky[0])),
  circle(middle[0], middle[1], rim, c.white),
  '<g clip-path="url(#' + name + '-hole)">',
  '<rect width="' + size + '" height="' + size + '" fill="url(#' + name + '-sky)"/>',
  body,
  '</g>',
]);

local day = ['#78c4fb', '#dcf3ff'];
local map(name, x, y, scale=1, turn=0) = rt.use('map/' + name, x, y, turn, scale);

{
  pictures: [
    // Home is near: the balloon drifts over the house with the heart.
    window('balloon', day, [
      map('cloud-small', 72, 82, 1.1),
      map('cloud-small', 236, 150, 0.8),
      hill(176, '#9adbd0', 30),
      hill(206, '#96d989', -40),
      map('tree-blossom', 62, 232, 0.72),
      map('house-home', 158, 238, 0.5),
      map('tree-green', 250, 236, 0.62),
      hill(234, '#86d377'),
      map('flowers-white', 100, 254, 1.1),
      map('flowers-pink', 198, 258, 1.1),
      map('daisy', 146, 280, 0.7),
      map('balloon', 226, 80, 0.95, -8),
    ]),
    // Sheep graze by the garden house.
    window('sheep', day, [
      map('cloud-small', 220, 62),
      map('bird', 86, 70, 0.55),
      hill(160, '#9adbd0', -30),
      map('house-garden', 92, 200, 0.42),
      hill(190, '#96d989', 40),
      map('tree-apple', 236, 208, 0.8),
      map('fence', 48, 232, 0.9),
      map('fence', 130, 236, 0.9),
      hill(228, '#86d377'),
      map('bush-flower', 66, 256, 0.9),
      map('sheep', 160, 262, 1.6),
      map('daisy', 226, 252, 0.8),
      map('flowers-white', 120, 284, 0.8),
    ]),
    // A duck swims on the pond in the park.
    window('duck', day, [
      map('cloud-small', 84, 66),
      map('cloud-small', 238, 70, 0.7),
      hill(150, '#9adbd0', 30),
      map('house-restaurant', 212, 176, 0.38),
      map('tree-green', 74, 178, 0.62),
      hill(180, '#96d989', -20),
      map('tree-blossom', 258, 226, 0.7),
      map('pond', 146, 242, 1.08),
      map('duck', 150, 240, 1.7),
      map('grass', 48, 236, 1),
      map('flowers-pink', 70, 290, 1),
      map('flowers-white', 236, 294, 0.9),
    ]),
    // Up in the snow a penguin waddles past the snowman.
    window('penguin', ['#8fcdf9', '#eef8ff'], [
      map('snowflake', 64, 74, 0.5),
      map('snowflake', 226, 58, 0.4),
      map('snowflake', 160, 108, 0.35),
      hill(150, '#dbe8fa', -30),
      map('house-ski', 204, 190, 0.4),
      map('fir-tall', 70, 198, 0.72),
      hill(188, '#cfe1f8', 40),
      map('fir-small', 260, 232, 0.8),
      hill(230, '#eef5fd'),
      map('snowman', 92, 262, 0.9),
      map('penguin', 170, 270, 1.7),
      map('bush-snow', 230, 262, 0.8),
    ]),
  ],
}
