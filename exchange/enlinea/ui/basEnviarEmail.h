#pragma once

class QListWidget;

// List helpers of the e-mail window that other windows share.
class basEnviarEmail {
 public:
  // True when at least one entry is checked (or, in a list without check
  // boxes, selected); walks from the first entry and stops at the first
  // one found. False for an empty list.
  static bool HayElementosSeleccionados(const QListWidget* lista);
};
