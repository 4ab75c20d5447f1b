#pragma once
#include <QtGlobal>

// What the line editor of an adjustment uses of the window that owns it:
// the line chosen in its grid, and the grid's repainting. Every member has
// a harmless default, so a window implements only what it shows.
class IVentanaEditorAjuste {
 public:
  virtual ~IVentanaEditorAjuste() = default;
  // The number of the line selected in the grid, 0 when none is.
  virtual qint32 ClaveLineaActual() const = 0;
  // Selects line `id` in the grid and scrolls it into view.
  virtual void ResaltarLineaAjuste(qint32 id) = 0;
  // Repaints the grid from the collection: with borrar every line, with id
  // above 0 that line in place, with id 0 and not borrar the last line
  // appended.
  virtual void ActualizarLV(qint32 id, bool borrar) = 0;
  // Lines are being brought in (true) or that ended (false): the window
  // hides its grid behind its reading panel and keeps its commands
  // (Validar among them) disabled meanwhile.
  virtual void CargaMasiva(bool activa) { (void)activa; }
};
