#pragma once
// An item master in memory for the line entry: items with their units,
// costs per unit, tax class, quantity mode and pattern, and the codes that
// resolve to another item or to a unit (a barcode).
#include <QHash>
#include <QMap>

#include "mercancia/IConsultasMercancia.h"
#include "mercancia/IFuenteRenglonMercancia.h"
#include "numeros/Monto.h"
#include "taxes/clsImpuesto.h"

inline Monto Mt(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// A figure as the user types it in the program's locale ("0,5").
inline QString Tx(const char* t) {
  const std::optional<Monto> m = Monto::leerInvariante(QString::fromLatin1(t));
  return m ? m->aTextoLocal() : QString::fromLatin1(t);
}

struct ItemFijo {
  QString descripcion;
  QStringList unidades{QStringLiteral("UND")};
  QMap<QString, Monto> costos;  // by unit; a unit left out has no cost
  qint32 clase = 0;
  bool exento = false;
  qint32 modo = 0;       // quantity mode of its units
  Monto cantidadModo;    // the quantity a weighing gives (mode 1)
  bool sinCantidad = false;  // the quantity step fails
  QString patron;
  bool seriales = false;
};

class FuenteRenglonFija : public IFuenteRenglonMercancia {
 public:
  QHash<QString, ItemFijo> items;
  // A code that stands for another item, with the unit it fixes.
  QHash<QString, std::pair<QString, QString>> codigos;
  // The lot an exit's cost read hands back.
  QString loteSalida = QStringLiteral("L1");
  bool tablaRota = false;
  int lecturasCosto = 0;

  void ResolverCodigo(CodigoItemResuelto& r, const QString&) override {
    const QString c = r.Codigo.trimmed().toUpper();
    if (codigos.contains(c)) {
      r.Codigo = codigos[c].first;
      r.Unidad = codigos[c].second;
      r.UnidadFija = !r.Unidad.isEmpty();
      r.Encontrado = true;
    } else if (items.contains(c)) {
      r.Codigo = c;
      r.Encontrado = true;
    }
  }
  Lectura LeerItem(const QString& idItem, Item& item) override {
    if (tablaRota) return Lectura::Error;
    const QString c = idItem.toUpper();
    if (!items.contains(c)) return Lectura::NoEncontrado;
    item.idItem = c;
    item.Descripcion = items[c].descripcion.isEmpty() ? QStringLiteral("ITEM ") + c : items[c].descripcion;
    item.idPatron = items[c].patron;
    item.RequiereSeriales = items[c].seriales;
    return Lectura::Encontrado;
  }
  QStringList Unidades(const QString& idItem) override { return items.value(idItem.toUpper()).unidades; }
  bool Costo(RegistroCosto& r) override {
    ++lecturasCosto;
    const ItemFijo i = items.value(r.idItem.toUpper());
    if (!i.costos.contains(r.Unidad)) return false;
    r.CostoActual = i.costos.value(r.Unidad);
    r.Exento = i.exento;
    r.Capa = r.SolicitarCapa ? loteSalida : QStringLiteral("DEF");
    return true;
  }
  typeCostoImportacion CostoImportacion(const QString&, const QString&, const QString&, const QString&) override {
    typeCostoImportacion c;
    c.Ext_CostoModalidad = 1;
    c.Ext_CostoUnitario = Mt("7.5");
    c.Ext_CostoUnitarioFOB = Mt("6");
    c.Ext_CostoUnitarioFlete = Mt("1");
    c.Ext_CostoUnitarioSeguro = Mt("0.5");
    c.Ext_ModoCalculoFlete = 2;
    return c;
  }
  bool CantidadSegunModo(const QString& idItem, const QString&, Monto& cantidad, DatosModoCantidad& modo) override {
    const ItemFijo i = items.value(idItem.toUpper());
    if (i.sinCantidad) return false;
    modo.UtilizaBalanzaVenta = i.modo;
    if (i.modo == 1) cantidad = i.cantidadModo;
    return true;
  }
};

// The tax classes of the items above, for the collection.
class ConsultasFijas : public IConsultasMercancia {
 public:
  explicit ConsultasFijas(const FuenteRenglonFija& f) : f_(f) {}
  qint32 ClaseImpuestoItem(const QString& idItem) override { return f_.items.value(idItem.toUpper()).clase; }
  std::optional<QString> DescripcionItem(const QString& idItem) override {
    if (!f_.items.contains(idItem.toUpper())) return std::nullopt;
    return QStringLiteral("ITEM ") + idItem.toUpper();
  }

 private:
  const FuenteRenglonFija& f_;
};

// General 16 % (class 0) and reduced 8 % (class 1).
inline std::shared_ptr<clsImpuesto> impuestosDePrueba() {
  auto m = std::make_shared<clsImpuesto>();
  FilaImpuesto g;
  g.idImpuesto = QStringLiteral("IVA");
  g.siglas = QStringLiteral("IVA");
  g.alicuota = *TasaImpuesto::leerInvariante(u"0.16");
  FilaImpuesto r;
  r.idImpuesto = QStringLiteral("IVAR");
  r.siglas = QStringLiteral("IVA");
  r.alicuota = *TasaImpuesto::leerInvariante(u"0.08");
  r.indiceClase = 1;
  m->Inicializar({g, r});
  return m;
}
