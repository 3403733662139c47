// Pictures are plain names: 'home/sofa', 'icon/red-apple@64'. These functions measure them and derive new ones.
local withOption(picture, option) = picture + '?' + option;
local digits(color) = std.substr(color, 1, 6);
local mix(from, to, share) = std.native('mix')(from, to, share);
local measure(picture) = std.native('measure')(picture);

local palette = {
  coral: '#ff7a6b',
  sun: '#ffc94d',
  leaf: '#7ccf6b',
  teal: '#3fbfb0',
  sky: '#6bb8f5',
  grape: '#9a7be0',
  pink: '#ff9ec4',
  wood: '#dba56b',
  cream: '#fff4e0',
  white: '#fffdf8',
  ink: '#43325a',
};

local svg(width, height, body, pivot=null, border=null, density=null) =
  local attribute(name, numbers) = ' ' + name + '="' + std.join(' ', std.map(std.toString, numbers)) + '"';
  std.native('draw')(
    '<svg xmlns="http://www.w3.org/2000/svg"'
    + attribute('width', [width]) + attribute('height', [height]) + attribute('viewBox', [0, 0, width, height])
    + (if pivot == null then '' else attribute('data-pivot', pivot))
    + (if border == null then '' else attribute('data-border', border))
    + (if density == null then '' else attribute('data-density', [density]))
    + '>' + std.deepJoin(body) + '</svg>'
  );

{
  color:: palette,
  mix:: mix,
  shade(color):: mix(color, palette.ink, 0.16),

  // The reference that a Sprite field takes.
  sprite(picture):: if picture == null then null else 'sprite:' + picture,

  // A picture's extent around its pivot, in pixels with y up.
  bounds(picture)::
    local m = measure(picture);
    { width: m.width, height: m.height, left: -m.pivotX, right: m.width - m.pivotX, top: m.pivotY, bottom: m.pivotY - m.height },

  // From a point in the picture's SVG file to its offset from the pivot.
  point(picture, x, y):: local m = measure(picture); [x - m.pivotX, m.pivotY - y],

  // `colors` maps each old '#rrggbb' to its new one.
  recolor(picture, colors)::
    if colors == {} then picture
    else withOption(picture, std.join('?', [digits(old) + '=' + digits(colors[old]) for old in std.objectFields(colors)])),

  // x and y run from 0 to 1, from the bottom left.
  pivot(picture, x, y):: withOption(picture, 'pivot=' + x + ',' + y),
  centered(picture):: withOption(picture, 'pivot=0.5,0.5'),

  // A picture made of SVG text: a string, or lists of strings. The options mean what they do on an SVG file's root.
  svg:: svg,

  // A picture too wide for one texture, as pieces `width` pixels wide from left to right, each with its pivot on its
  // left edge at the whole's height. Draw the whole at a low data-density: only the pieces are shown.
  pieces(picture, width=1000)::
    local m = measure(picture);
    [
      svg(width, m.height, self.use(picture, m.pivotX - width * i, m.pivotY), pivot=[0, m.pivotY])
      for i in std.range(0, std.ceil(m.width / width) - 1)
    ],

  // SVG text that draws another picture with its pivot at (x, y).
  use(picture, x=0, y=0, turn=0, scale=1, opacity=1)::
    local m = measure(picture);
    '<use href="sprite:' + picture + '" x="' + -m.pivotX + '" y="' + -m.pivotY + '" width="' + m.width + '" height="'
    + m.height + '" opacity="' + opacity + '" transform="translate(' + x + ' ' + y + ') rotate(' + -turn + ') scale('
    + scale + ')"/>',

  // A VideoClip. `draw` takes the time in seconds and gives that frame's SVG text.
  video(width, height, seconds, draw, fps=20, density=1):: {
    inline: 'video',
    fields: {
      fps: fps,
      frames: [svg(width, height, draw(i / fps), density=density) for i in std.range(0, std.floor(seconds * fps + 0.5) - 1)],
    },
  },
}
