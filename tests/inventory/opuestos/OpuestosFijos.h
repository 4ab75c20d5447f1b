/*
 * Connects a goods line collection to look-ups answered from maps and flags, so its opposite
 * lines, lots and serials can be tried without stored rows. OpuestosDePrueba builds the fakes,
 * hands them to the collection in its constructor and keeps shared pointers to them, so a test can
 * change an answer after the wiring. The failure flags give an empty optional, which callers must
 * be able to tell from a plain no.
 */
#pragma once
// In-memory look-ups for the opposite lines, serials and lots of goods
// lines, and a serial set that records what it is asked.
#include <QMap>
#include <QSet>

#include "../mercancia/ConsultasMercanciaFijas.h"
#include "mercancia/IConsultasOpuestosMercancia.h"
#include "mercancia/SerialesMercancia.h"

class ConsultasOpuestosFijas : public IConsultasOpuestosMercancia {
 public:
  QString depositoMP;
  // "item/unit" -> newest lot.
  QMap<QString, CapaReciente> capas;
  QSet<QString> conSeriales;
  bool fallaSeriales = false;
  // "item/unit/lot" stored.
  QSet<QString> capasGuardadas;
  bool fallaCapas = false;

  QString DepositoMateriaPrima(const QString&) override { return depositoMP; }
  // The inventory is ignored: the key is item and unit alone, so one entry answers for any
  // inventory.
  std::optional<CapaReciente> CapaMasReciente(const QString& idItem, const QString& idUnidad,
                                              const QString&) override {
    const QString k = idItem + u'/' + idUnidad;
    if (!capas.contains(k)) return std::nullopt;
    return capas.value(k);
  }
  // An empty optional means the look-up failed; false means the item is known to need no serials.
  std::optional<bool> ItemRequiereSeriales(const QString& idItem) override {
    if (fallaSeriales) return std::nullopt;
    return conSeriales.contains(idItem);
  }
  std::optional<bool> ExisteCapa(const QString& idItem, const QString& idUnidad, const QString&,
                                 const QString& capa) override {
    if (fallaCapas) return std::nullopt;
    return capasGuardadas.contains(idItem + u'/' + idUnidad + u'/' + capa);
  }

  // Sets the newest lot for an item and unit, replacing an earlier one. It does not add the lot to
  // capasGuardadas, so ExisteCapa still says no until a test puts it there.
  void capa(const char* item, const char* unidad, const char* costo, const char* lote) {
    CapaReciente c;
    c.idItem = QString::fromLatin1(item);
    c.Descripcion = QStringLiteral("ITEM ") + c.idItem;
    c.CostoActual = M(costo);
    c.ItemCapaCodigo = QString::fromLatin1(lote);
    capas.insert(c.idItem + u'/' + QString::fromLatin1(unidad), c);
  }
};

// Validates as told and remembers each validation.
class SerialesAnotados : public SerialesMercancia {
 public:
  // Shared with the sets made by Nuevo, so validations made on a copy are counted here too.
  std::shared_ptr<int> validaciones = std::make_shared<int>(0);
  bool aceptar = true;
  std::shared_ptr<SerialesMercancia> Nuevo() const override {
    auto s = std::make_shared<SerialesAnotados>();
    s->validaciones = validaciones;
    s->aceptar = aceptar;
    return s;
  }
  bool LoopSerialesValidados(bool) override {
    ++*validaciones;
    return aceptar;
  }
};

struct OpuestosDePrueba {
  std::shared_ptr<ConsultasMercanciaFijas> consultas = std::make_shared<ConsultasMercanciaFijas>();
  std::shared_ptr<ConsultasOpuestosFijas> opuestos = std::make_shared<ConsultasOpuestosFijas>();
  std::shared_ptr<SerialesAnotados> seriales = std::make_shared<SerialesAnotados>();
  // Declared after the look-ups because members are built in that order and this one takes
  // consultas.
  clsRenglonESInventario c{motorImpuestos(), consultas, QStringLiteral("DEF")};

  OpuestosDePrueba() {
    c.EstablecerConsultasOpuestos(opuestos);
    c.EstablecerSeriales(seriales);
  }
  qint32 agregar(DatosLineaMercancia d) {
    // Agregar takes this flag by reference, so it needs a variable of its own.
    bool condensar = false;
    return c.Agregar(d, condensar);
  }
};

inline ComponenteMercancia componente(const char* item, const char* cant, bool mp) {
  ComponenteMercancia k;
  k.idItem = QString::fromLatin1(item);
  k.Cant = M(cant);
  k.idUnidad = QStringLiteral("UND");
  k.EsMP = mp;
  return k;
}
