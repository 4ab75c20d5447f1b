#pragma once
// Goods lines of an import document in memory: a tax engine with 12 %
// (class 0) and 8 % (class 1), lines entered in import mode at their FOB
// unit price in dollars, converted at the document's customs factor.
#include <QList>

#include "../mercancia/ConsultasMercanciaFijas.h"
#include "mercancia/ImportacionMercancia.h"

inline TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

struct LineaImportada {
  const char* item;
  const char* cant;
  const char* fob;
  qint32 clase = 0;
  bool exento = false;
};

struct ColeccionImportada {
  std::shared_ptr<clsImpuesto> impuesto = motorImpuestos();
  std::shared_ptr<ConsultasMercanciaFijas> consultas = std::make_shared<ConsultasMercanciaFijas>();
  clsRenglonESInventario c{impuesto, consultas, QStringLiteral("DEF")};

  explicit ColeccionImportada(const QList<LineaImportada>& lineas, const char* factor = "1") {
    c.SetModoImportado(true);
    for (const LineaImportada& l : lineas) agregar(l, factor);
  }
  qint32 agregar(const LineaImportada& l, const char* factor = "1") {
    DatosLineaMercancia d = lineaDe(l.item, l.cant, l.fob);
    d.ClaseI = l.clase;
    d.Exento = l.exento;
    d.CostoImportacion.Ext_Moneda = QStringLiteral("USD");
    d.CostoImportacion.Ext_FactorCambio = T(factor);
    d.CostoImportacion.Ext_FactorCambioDEF = T(factor);
    d.CostoImportacion.EsImportado = true;
    bool condensar = false;
    return c.Agregar(d, condensar);
  }
  const typeCostoImportacion& costo(qint32 i) const { return c.Linea(i).CostoImportacion; }
};

// The document totals the import-cost window would accept: FOB as the
// lines give it, and the amounts to share.
inline typeCostoImportacion liquidacion(const char* fob, const char* flete = "0", const char* seguro = "0",
                                        const char* otros = "0", const char* factor = "1") {
  typeCostoImportacion c{};
  c.Ext_Moneda = QStringLiteral("USD");
  c.Ext_CostoUnitarioFOB = M(fob);
  c.Ext_CostoUnitarioFlete = M(flete);
  c.Ext_CostoUnitarioSeguro = M(seguro);
  c.Ext_CostoUnitarioOtros = M(otros);
  c.Ext_FactorCambioDEF = T(factor);
  c.Ext_FactorCambio = T(factor);
  c.Ext_CostoUnitario = c.Ext_CostoUnitarioFOB + c.Ext_CostoUnitarioFlete + c.Ext_CostoUnitarioSeguro +
                        c.Ext_CostoUnitarioOtros;
  c.Imp_ValorAduana = c.Ext_CostoUnitario * c.Ext_FactorCambioDEF;
  return c;
}
