// Unit templates: everything that stands in a room or on the map.
local nodes = import 'nodes.libsonnet';
local pictures = import 'pictures.libsonnet';
local component = nodes.component, node = nodes.node;

// `furniture` is what a child can move about but nobody holds in one hand: a chair, a cart, a pet's bed.
local kinds = { thing: 0, food: 7, drink: 8, hangingGarment: 19, foldedGarment: 20, sliding: 21, furniture: 23, character: 1000, pet: 3000 };
local smallestTouch = 60;

// How far a surface's collider reaches below and above its line. A foot let go in there snaps to the line.
local belowLine = 24, aboveLine = 40;

// 'red-apple' of 'icon/red-apple@64'.
local nameOf(picture) = std.native('name')(picture);

// Grows upwards and sideways only: the game takes the bottom of this area for the unit's foot.
local touchable(area) =
  local spare = std.max(0, smallestTouch - (area[2] - area[0])) / 2;
  [area[0] - spare, area[1], area[2] + spare, std.max(area[3], area[1] + smallestTouch)];

local touchParts(area) = [
  node('drag', [nodes.box(area)], key=true, layer='Drag'),
  node('mousePos', at=[(area[0] + area[2]) / 2, (area[1] + area[3]) / 2], key=true),
];

local unit(id, name, components=[], children=[], kind='thing', size=1, touch=null, surfaces=[], front=null, movable=false) =
  local state = { size: size, type: if std.isString(kind) then kinds[kind] else kind, isNotTouch: touch == null };
  {
    declare: 'unit',
    id: id,
    name: name,
    movable: movable,
    components:
      [component('NamedReferences'), component('Item', { assetId: id }), component('ItemStateComponent', state)]
      + (if surfaces == [] then [] else [component('UnitPlatformComponent')])
      + components,
    // Later children draw over earlier ones and take a touch first, so what lies on a surface comes after the unit itself.
    children:
      (if touch == null then [] else touchParts(touchable(touch)))
      + children
      + (if surfaces == [] then [] else [node('Platform', children=surfaces, key=true)])
      + (if front == null then [] else [if std.isString(front) then nodes.picture('mask', front, key=true) else front { name: 'mask', key: true }]),
  };

local pictured(id, picture, size, kind, name, touch, components, parts, surfaces, front, movable) =
  local bounds = pictures.bounds(picture);
  local area = [bounds.left, bounds.bottom, bounds.right, bounds.top];
  local sprite = nodes.picture('sprite', picture, key=true);
  unit(id, if name == null then nameOf(picture) else name, components, [sprite] + parts, kind, size, if touch == true then area else if touch == false then null else touch, surfaces, front, movable);

// No surface takes a chair or a cart: movable furniture stands on the floor.
local platform(name, area, fields, components=[], children=[], tag=null) =
  local refused = { deTypes: std.get(fields, 'deTypes', []) + [kinds.furniture] };
  node(name, [nodes.box(area), component('PlatformComponent', fields + refused)] + components, children, layer='Platform', tag=tag);

local strip(id, name, pieces, components, children) =
  local lefts = std.foldl(function(xs, piece) xs + [xs[std.length(xs) - 1] + pictures.bounds(piece).width], pieces, [0]);
  local shown = [
    nodes.picture('piece-' + i, pictures.pivot(pieces[i], 0, 0.5), at=[lefts[i], 0])
    for i in std.range(0, std.length(pieces) - 1)
  ];
  unit(id, name, components(shown), shown + children(lefts[std.length(pieces)]));

{
  kind:: kinds,

  // A unit from its parts. Without a `touch` area ([left, bottom, right, top]) it takes no touch.
  unit:: unit,

  // A loose thing. Its origin is the middle of its foot, wherever the picture's pivot is.
  item(id, picture, size=1, kind='thing', name=null, touch=true, components=[], parts=[], surfaces=[], front=null)::
    local standing = if pictures.bounds(picture).bottom == 0 then picture else pictures.pivot(picture, 0.5, 0);
    pictured(id, standing, size, kind, name, touch, components, parts, surfaces, front, movable=true),

  // Something that stays where the room puts it, unless it is `movable`. Its origin is the picture's pivot. Movable
  // furniture of the full size is of the kind `furniture`, unless it says otherwise.
  furniture(id, picture, surfaces=[], movable=false, size=10, kind=null, name=null, touch=true, components=[], parts=[], front=null)::
    local own = if kind != null then kind else if movable && size >= 10 then 'furniture' else 'thing';
    pictured(id, picture, size, own, name, touch, components, parts, surfaces, front, movable),

  // Surfaces, measured from the unit's origin. `fields` go to the PlatformComponent.
  platform:: platform,
  surface(name, left, right, height, fields={}, components=[], tag=null)::
    platform(name, [left, height - belowLine, right, height + aboveLine], { isLine: true, linePos: belowLine / 100 } + fields, components, tag=tag),
  rail(name, left, right, height, fields={}, components=[], tag=null, reach=120)::
    platform(name, [left, height - reach, right, height], { isTopLine: true } + fields, components, tag=tag),
  // Takes one character, whose origin goes to `adult` or `child`; things stand on its line.
  seat(name, left, right, height, adult=null, child=null, fields={}, components=[])::
    local middle = [(left + right) / 2, height];
    local adultAt = if adult == null then middle else adult;
    platform(
      name,
      [left, height - 2 * belowLine, right, height + aboveLine],
      { isLine: true, linePos: 2 * belowLine / 100, SitPos: '#Platform/' + name + '/adult', ChildSitPos: '#Platform/' + name + '/child' } + fields,
      components,
      [node('adult', at=adultAt), node('child', at=if child == null then adultAt else child)],
    ),

  // A room's walls and floor, from `pieces` set side by side. Its origin is the left edge at half the room's height.
  // `floor` is the floor's depth, or the points of its outline measured from the room's bottom left.
  background(id, name, pieces, floor=200, sunHeight=590, class='BackgroundComponent', fields={}, parts=[], surfaces=[])::
    local middle = 375;
    // The room puts its sun or moon this far above the holder that `sunY` lifts, the radius that it swings round.
    local sunAboveHolder = 150;
    local outline(width) = if std.isArray(floor) then floor else [[0, 0], [width, 0], [width, floor], [0, floor]];
    strip(
      id,
      name,
      pieces,
      function(shown) (if surfaces == [] then [] else [component('UnitPlatformComponent')]) + [component(class, {
        sprites: [piece.components[0].sprite for piece in shown],
        spriteRenderers: ['#' + piece.name for piece in shown],
        sunY: (sunHeight - sunAboveHolder - middle) / 100,
      } + fields)],
      function(width)
        [node('Floor', [nodes.polygon([[p[0], p[1] - middle] for p in outline(width)])], key=true, layer='Floor')]
        + parts
        + (if surfaces == [] then [] else [node('Platform', children=surfaces, at=[0, -middle], key=true)]),
    ),

  // What shows through the windows. It is placed like the background.
  sky(id, name, pieces):: strip(id, name, pieces, function(shown) [component('BackgroundSkyComponent')], function(width) []),
}
