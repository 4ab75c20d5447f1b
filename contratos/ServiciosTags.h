#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// The record tags (free words attached to items, customers, points and
// touch-panel buttons) as other windows use them: the line of a record's
// tags and the tag editor. Until the item master installs its own, the
// tag line reads the link table directly and the editor says it is not
// available.
class ServiciosTags {
 public:
  virtual ~ServiciosTags() = default;

  // Tags.TextoTags: the record's tags joined by ", " and ended by "."; more
  // than maximo (when above 0) gives the first ones and "..."; none gives
  // textoSinTags and ".". The key is a text literal unless claveNumerica.
  virtual QString TextoTags(const QString& clave, const QString& campoClave, const QString& tablaTags,
                            int maximo, const QString& textoSinTags, bool claveNumerica = false);
  // Tags.EditarTags: the tag editor, modal over dueno, for one record of
  // the link table; extra fields only when both are given.
  virtual void EditarTags(const QString& clave, const QString& campoClave, const QString& tablaTags,
                          QWidget* dueno, bool datos = false, const QString& campoExtra1 = QString(),
                          const QString& campoExtra2 = QString(), bool modoDescripcion = false);
  // Tags.MostrarTags: the text of a record without tags.
  virtual QString MostrarTags(bool permiteEdicion, const QString& tecla);
  // Tags.ExisteRegistro: the record has at least one tag.
  virtual bool ExisteRegistro(const QString& clave, const QString& campoClave, const QString& tablaTags,
                              bool claveNumerica = false);
};
