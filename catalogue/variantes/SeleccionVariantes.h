#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "variantes/BotonVariante.h"

class clsDB;

// The remarks a sale line may carry, as the cashier picks them: the
// variants of a touch panel button or of its folder (with the area's main
// variant after them, once), or the area's main variant alone, and the
// toggling of the remarks, one at a time within a single-choice variant.
// Nothing is written.
class SeleccionVariantes {
 public:
  explicit SeleccionVariantes(clsDB& db) : db_(db) {}

  // The button's or its folder's variants; the area's main variant only
  // joins when the button has variants of its own.
  void PrepararForm(const QString& ambiente, qint32 carpeta, qint32 boton);
  void PrepararFormVariantePrincipal(const QString& ambiente);

  // The look-up ran; at least one variant was found (a variant without
  // remarks counts, though it adds no button).
  bool Preparado() const { return preparado_; }
  bool TieneElementos() const { return tieneElementos_; }

  const QList<BotonVariante>& Botones() const { return botones_; }
  // Presses button k (from 0): it turns chosen or not, and choosing a
  // remark of a single-choice variant un-chooses the variant's others.
  void Pulsar(int k);
  // The chosen texts in button order.
  QStringList Elegidos() const;

 private:
  void agregarVariante(const QString& idVariante);

  clsDB& db_;
  bool preparado_ = false;
  bool tieneElementos_ = false;
  QList<BotonVariante> botones_;
};
