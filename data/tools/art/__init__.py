"""Drawing kit of the art generator: the rules table, the palettes and one module per family of
drawings (widgets, icons, scenery, figures, sounds). Everything here is deterministic: a name and a
size always give the same pixels."""
