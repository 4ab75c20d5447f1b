#pragma once
// Items a service may consume, on each engine, in inventory DEF, unit UND:
// GRASA kept in stock (cost 15), PULIDO labour not kept in stock (20),
// the composite KIT, the service REPARA and the serialised SERIAL; TORNILLO
// whose unit is for exits and not for sale, VIDRIO whose unit is for sale
// and not for exits; CABLE with units UND (3) and CJ (30); MARCO, whose
// unit has costs in INV2 only (and GRASA costs 18 there); and the hidden
// internal-use OCULTO.
#include "PruebaItems.h"
#include "renglones/typeInsumoServicio.h"

class PruebaInsumosServicio : public PruebaItems {
 protected:
  void SetUp() override {
    PruebaItems::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    articulo("GRASA", "GRASA TERMICA", 0, false, true, "15");
    articulo("PULIDO", "MANO DE OBRA PULIDO", 0, false, false, "20");
    articulo("KIT", "KIT DE LIMPIEZA", 1, false, true, "5");
    articulo("REPARA", "REPARACION DE EQUIPO", 2, false, false, "0");
    articulo("SERIAL", "DISCO CON SERIAL", 0, true, true, "90");
    articulo("TORNILLO", "TORNILLO 3MM", 0, false, true, "0.5");
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleVenta = 0 WHERE idItem = 'TORNILLO'"));
    articulo("VIDRIO", "VIDRIO 6MM", 0, false, true, "7");
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleSalida = 0 WHERE idItem = 'VIDRIO'"));
    articulo("CABLE", "CABLE HDMI", 0, false, true, "3");
    unidad(QStringLiteral("CABLE"), QStringLiteral("CJ"), false, QStringLiteral("DEF"));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = 30 WHERE idItem = 'CABLE' AND idUnidad = 'CJ'"));
    articulo("MARCO", "MARCO ALUMINIO", 0, false, true, "11", "INV2");
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES "
                       "('INV2', 'GRASA', 'UND', 18)"));
    articulo("OCULTO", "ARTICULO OCULTO", 0, false, true, "1");
    sql(QStringLiteral("UPDATE Items SET Oculto = 1 WHERE idItem = 'OCULTO'"));
  }

  void articulo(const char* id, const char* descripcion, int tipo, bool seriales, bool inventariar,
                const char* costo, const char* inv = "DEF") {
    const QString i = QString::fromLatin1(id);
    item(i, tipo, seriales);
    sql(QStringLiteral("UPDATE Items SET Descripcion = '%1', Inventariar = %2, UsoInterno = 1 WHERE idItem = '%3'")
            .arg(QString::fromLatin1(descripcion))
            .arg(inventariar ? 1 : 0)
            .arg(i));
    unidad(i, QStringLiteral("UND"), true, QString::fromLatin1(inv));
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoActual = %1 WHERE idItem = '%2'")
            .arg(QString::fromLatin1(costo), i));
  }


 public:
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
  static typeInsumoServicio entrada(const char* item, const char* unidad, const char* cant, const char* costo,
                                    bool esInsumo = true, bool costoFinal = true, const char* deposito = "DEF") {
    typeInsumoServicio s;
    s.idItem = QString::fromLatin1(item);
    s.Descripcion = s.idItem;
    s.idUnidad = QString::fromLatin1(unidad);
    s.idDeposito = QString::fromLatin1(deposito);
    s.Cant = m(cant);
    s.CostoUnitario = m(costo);
    s.EsInsumo = esInsumo;
    s.CostoFinal = costoFinal;
    return s;
  }
  // Each entry as item|unit|warehouse|quantity|cost|final, with its marks
  // when it has any.
  static QStringList copia(const std::vector<typeInsumoServicio>& insumos) {
    QStringList r;
    for (const typeInsumoServicio& s : insumos) {
      QString t = QStringList{s.idItem, s.idUnidad, s.idDeposito, s.Cant.toString(), s.CostoUnitario.toString(),
                              s.CostoFinal ? QStringLiteral("Si") : QStringLiteral("No")}
                      .join(u'|');
      if (s.id || s.idSalida || s.TieneSalida || s.idPagoInsumo)
        t += QStringLiteral("|id%1|salida%2%3|pago%4")
                 .arg(s.id)
                 .arg(s.idSalida)
                 .arg(s.TieneSalida ? QStringLiteral("!") : QString())
                 .arg(s.idPagoInsumo);
      r << t;
    }
    return r;
  }
};
