/*
 * Lets goods line tests run without a database, by joining a clsRenglonESInventario for inventory
 * DEF to an in-memory item source and a small tax engine. A test fills the maps of consultas,
 * builds a line with lineaDe and passes it to agregar. The item source is held through a shared
 * pointer, so the test can go on changing the maps after the collection exists.
 */
#pragma once
// The item master of the goods line tests, held in memory, and a tax engine
// with a general tax of 12 % (class 0) and a reduced one of 8 % (class 1);
// class 2 has none.
#include <QMap>

#include <memory>
#include <vector>

#include "mercancia/IConsultasMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "taxes/clsImpuesto.h"

// The result is dereferenced without a check, so the text must be a number that leerInvariante can
// read, such as "2.5".
inline Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class ConsultasMercanciaFijas : public IConsultasMercancia {
 public:
  QMap<QString, qint32> clases;
  QMap<QString, Capas> capas;
  QMap<QString, QList<ComponenteMercancia>> componentes;
  QMap<QString, QString> descripciones;
  // Counts the calls to Componentes, so a test can check how often the composition was asked for.
  int lecturasComponentes = 0;

  // An item absent from the map falls into class 0, the general tax.
  qint32 ClaseImpuestoItem(const QString& idItem) override { return clases.value(idItem, 0); }
  Capas CapasDepartamento(const QString& idItem) override { return capas.value(idItem); }
  QList<ComponenteMercancia> Componentes(const QString& idItem) override {
    ++lecturasComponentes;
    return componentes.value(idItem);
  }
  // "S:2 M:1": the non-zero cells.
  QString DescripcionPatron(const DatosPatron& p) override {
    QStringList t;
    // Cells are numbered from 1 and labelled by number: 2 in cell 1 and 1 in cell 3 give "C1:2
    // C3:1".
    for (int c = 1; c <= DatosPatron::kCeldas; ++c)
      if (p.celda(c) != 0) t << QStringLiteral("C%1:%2").arg(c).arg(p.celda(c));
    return t.join(QLatin1Char(' '));
  }
  std::optional<QString> DescripcionItem(const QString& idItem) override {
    // Tells an unknown item, which gives nullopt, from a known one whose description is empty.
    if (!descripciones.contains(idItem)) return std::nullopt;
    return descripciones.value(idItem);
  }
};

inline std::shared_ptr<clsImpuesto> motorImpuestos(bool zonaLibre = false) {
  auto m = std::make_shared<clsImpuesto>();
  std::vector<FilaImpuesto> filas;
  const char* tasas[] = {"0.12", "0.08"};
  // The position in tasas is also the class index, so the order of the rates matters: IVA_0 gets
  // 0.12 and IVA_1 gets 0.08.
  for (qint32 c = 0; c < 2; ++c) {
    FilaImpuesto f;
    f.idImpuesto = QStringLiteral("IVA_%1").arg(c);
    f.siglas = c == 0 ? QStringLiteral("IVA") : QStringLiteral("IVAR");
    f.alicuota = *TasaImpuesto::leerInvariante(QString::fromLatin1(tasas[c]));
    f.indiceClase = c;
    filas.push_back(f);
  }
  m->Inicializar(filas);
  m->EstablecerZonaLibre(zonaLibre);
  return m;
}

// A line of item `item` in the main warehouse, unit UND, at `precio`.
inline DatosLineaMercancia lineaDe(const char* item, const char* cant, const char* precio = "10",
                                   const char* descuento = "0") {
  DatosLineaMercancia d;
  d.idItem = QString::fromLatin1(item);
  d.Descripcion = QStringLiteral("ITEM ") + d.idItem;
  d.Cant = M(cant);
  d.idDeposito = QStringLiteral("PRINCIPAL");
  d.Unidad = QStringLiteral("UND");
  d.PrecioUnitario = M(precio);
  d.Descuento = M(descuento);
  d.Entrada = true;
  return d;
}

struct ColeccionDePrueba {
  std::shared_ptr<clsImpuesto> impuesto = motorImpuestos();
  std::shared_ptr<ConsultasMercanciaFijas> consultas = std::make_shared<ConsultasMercanciaFijas>();
  // Members are initialised in declaration order, and this one uses the two above, so it must stay
  // after them.
  clsRenglonESInventario c{impuesto, consultas, QStringLiteral("DEF")};

  // The line is taken by value, so a test can add the same one twice, whatever Agregar does with
  // its argument.
  qint32 agregar(DatosLineaMercancia d, bool condensar = false) { return c.Agregar(d, condensar); }
};
