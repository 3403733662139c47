// The whole library: `local rt = import 'lib/rt.libsonnet';`. docs/content.md describes it.
(import 'pictures.libsonnet')
+ (import 'nodes.libsonnet')
+ (import 'animation.libsonnet')
+ (import 'shipping.libsonnet')
+ (import 'units.libsonnet')
+ (import 'layouts.libsonnet')
+ (import 'tables.libsonnet')
+ { ui:: import 'ui.libsonnet' }
