#pragma once
// Items and their units on each engine, with the scale's questions
// answered from a script: the grams of the scale window, the typed grams,
// the area dialog; each answer missing means the user dismissed it.
#include <QList>
#include <optional>

#include "PruebaItems.h"
#include "balanza/Balanza.h"
#include "balanza/IDialogosBalanza.h"
#include "medidas/CantidadArea.h"

struct DialogosGuionados : IDialogosBalanza {
  std::optional<qint32> balanza;
  std::optional<qint32> gramos;
  // Lengths of the area dialog; nothing: cancelled.
  std::optional<std::pair<qint32, qint32>> area;
  QList<QString> puertosLeidos;
  int preguntasGramos = 0;
  int preguntasArea = 0;

  std::optional<qint32> LeerBalanza(const QString& puerto) override {
    puertosLeidos << puerto;
    return balanza;
  }
  std::optional<qint32> PedirGramos() override {
    ++preguntasGramos;
    return gramos;
  }
  bool PedirArea(DatosModoCantidad& info, Monto& cantidad) override {
    ++preguntasArea;
    if (!area) return false;
    // As the dialog does: the lengths' record and their square metres.
    info = CantidadArea::InfoModo(area->first, area->second);
    cantidad = CantidadArea::Area(area->first, area->second);
    return true;
  }
};

class PruebaBalanza : public PruebaItems {
 protected:
  // An item with its unit "DEF" in a quantity mode, and a look-up number.
  void itemPesable(const QString& id, qint32 modo, std::optional<qint32> plu = std::nullopt, bool activo = true,
                   bool oculto = false) {
    item(id, 0, false, oculto);
    unidad(id, QStringLiteral("DEF"), true);
    sql(QStringLiteral("UPDATE ItemsUnidades SET UtilizaBalanzaVenta = %1 WHERE idItem = '%2'").arg(modo).arg(id));
    sql(QStringLiteral("UPDATE Items SET Activo = %1 WHERE idItem = '%2'").arg(activo ? 1 : 0).arg(id));
    if (plu) sql(QStringLiteral("UPDATE Items SET Plu = %1 WHERE idItem = '%2'").arg(*plu).arg(id));
  }
  Balanza balanza(qint32 puerto = 1, QStringList prefijos = {QStringLiteral("2")}) {
    AjustesBalanza a;
    a.puerto = puerto;
    a.prefijosEtiqueta = std::move(prefijos);
    return Balanza(db_, a, &dialogos);
  }

  DialogosGuionados dialogos;
};
