#pragma once
#include "ServiciosTags.h"

// The record tags as the item master gives them to every card: the tag
// line read from the record's link table and the tag editor.
class ServiciosTagsCatalogo : public ServiciosTags {
 public:
  QString TextoTags(const QString& clave, const QString& campoClave, const QString& tablaTags, int maximo,
                    const QString& textoSinTags, bool claveNumerica = false) override;
  void EditarTags(const QString& clave, const QString& campoClave, const QString& tablaTags, QWidget* dueno,
                  bool datos = false, const QString& campoExtra1 = QString(), const QString& campoExtra2 = QString(),
                  bool modoDescripcion = false) override;
  bool ExisteRegistro(const QString& clave, const QString& campoClave, const QString& tablaTags,
                      bool claveNumerica = false) override;

  // Installs one for the whole program.
  static void Instalar();
};
