/*
 * Lets the sale-line code run in memory, with no outside service behind it. A test fills in public
 * fields to choose the answers, runs the collection, then reads back the lists and counters that
 * the fakes filled meanwhile. Line numbers and service indexes count from 1, and a service index
 * of 0 means that no service line was made. The serials and service fakes really renumber on
 * removal, so a collection that lets its own indexes fall out of step ends up pointing at the
 * wrong entry.
 */
#pragma once
// Stand-ins for what the line collection reaches outside itself: item
// look-ups, serial entries, service lines, the customer display, rights and
// the removal-reason dialog, each recording what it was asked.
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "lineas/IConsultasRenglon.h"
#include "servicios/IEditorRenglonServicio.h"
#include "servicios/IEntradaSerialesRenglon.h"
#include "servicios/IFabricaRenglonSeriales.h"
#include "servicios/IRenglonSeriales.h"
#include "servicios/IVisorCliente.h"
#include "preguntas/IDialogosVenta.h"

// The parse result is dereferenced unchecked, so the text must be a number that leerInvariante
// accepts.
inline Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

// An item left out of the maps is an ordinary one: tax class 0, not a service, without costs or
// serial components.
class ConsultasFalsas : public IConsultasRenglon {
 public:
  QMap<QString, qint32> clases;
  QSet<QString> servicios;
  QMap<QString, Costo> costos;
  QMap<QString, std::vector<ComponenteSerial>> componentes;

  qint32 ClaseImpuestoItem(const QString& idItem) override { return clases.value(idItem, 0); }
  bool EsServicio(const QString& idItem) override { return servicios.contains(idItem); }
  // On false the caller's cost is left untouched, which is how an item without a cost record looks
  // to the collection.
  bool CostoItem(const QString& idItem, const QString&, const QString&, Costo& c) override {
    if (!costos.contains(idItem)) return false;
    c = costos.value(idItem);
    return true;
  }
  std::vector<ComponenteSerial> ComponentesConSerial(const QString& idItem) override {
    return componentes.value(idItem);
  }
  // "P" and the non-zero cells, so a test sees the text follow the cells.
  QString DescripcionPatron(const DatosPatron& p) override {
    QString t = QStringLiteral("P");
    // Cells count from 1 up to and including kCeldas; cell 3 holding 2 gives "P 3:2".
    for (int c = 1; c <= DatosPatron::kCeldas; ++c)
      if (p.celda(c) != 0) t += QStringLiteral(" %1:%2").arg(c).arg(p.celda(c));
    return t;
  }
};

// Serial entries by line: "item/cantidad" for each entry; removing a line
// moves the entries of the later lines down, as the serials module does.
class SerialesFalsos : public IRenglonSeriales, public IEntradaSerialesRenglon {
 public:
  bool disponible = true;
  QMap<qint32, QStringList> entradas;
  QStringList operaciones;

  bool Disponible() const override { return disponible; }
  bool AgregarRenglon(const QString& idItem, qint32 renglon, const QString&, qint32 cantidad, const QString&,
                      const QString& serial, bool) override {
    // Item A with quantity 2 is kept as "A/2", and as "A/2/X" when serial X came with it. A second
    // add on the same line appends another entry, so a test can tell it from an edit.
    entradas[renglon].append(QStringLiteral("%1/%2").arg(idItem).arg(cantidad) +
                             (serial.isEmpty() ? QString() : QStringLiteral("/") + serial));
    operaciones.append(QStringLiteral("agregar %1").arg(renglon));
    return true;
  }
  bool EditarRenglon(qint32 renglon, qint32 cantidad, const QString& deposito, bool quitar) override {
    // The empty component makes the edit reach the line's whole list of entries.
    return EditarRenglonSerial(renglon, cantidad, deposito, QString(), quitar, QString());
  }
  bool EditarRenglonSerial(qint32 renglon, qint32 cantidad, const QString&, const QString&, bool,
                           const QString& componente) override {
    QStringList& e = entradas[renglon];
    // The entry is rebuilt from the item before the first slash, so "C/2" edited to 1 becomes
    // "C/1" and a serial after it is dropped. The slash in the prefix test keeps component A from
    // matching item AB.
    for (QString& x : e)
      if (componente.isEmpty() || x.startsWith(componente + QStringLiteral("/")))
        x = x.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/%1").arg(cantidad);
    operaciones.append(QStringLiteral("editar %1").arg(renglon));
    return true;
  }
  void QuitarRenglon(qint32 renglon) override {
    QMap<qint32, QStringList> r;
    for (auto it = entradas.cbegin(); it != entradas.cend(); ++it)
      if (it.key() != renglon) r[it.key() > renglon ? it.key() - 1 : it.key()] = it.value();
    entradas = r;
    operaciones.append(QStringLiteral("quitar %1").arg(renglon));
  }
};

// Makes the serial set of a new collection: the test's own.
class FabricaSerialesFalsa : public IFabricaRenglonSeriales {
 public:
  std::shared_ptr<IRenglonSeriales> seriales;
  // Hands out the same set at every call, so the test and the collection look at one object.
  std::shared_ptr<IRenglonSeriales> Crear() override { return seriales; }
};

// Service lines as a list of the sale lines' items they describe.
class ServiciosFalsos : public IEditorRenglonServicio {
 public:
  bool disponible = true;
  bool cancelar = false;
  bool cambioUnidad = false;
  QStringList lineas;
  int editados = 0;

  bool Disponible() const override { return disponible; }
  // The index returned is the list size after the append, hence 1 for the first service line. A
  // cancelled one returns 0 and adds nothing.
  qint32 Agregar(const LineaVenta& l, const QString&) override {
    if (cancelar) return 0;
    lineas.append(l.idItem);
    return static_cast<qint32>(lineas.size());
  }
  void Editar(qint32, const LineaVenta&) override { ++editados; }
  // Indexes start at 1 and the list at 0; later service lines drop by one, and the sale lines must
  // follow.
  void Quitar(qint32 indice) override { lineas.removeAt(indice - 1); }
  bool EsCambioUnidad(qint32) const override { return cambioUnidad; }
  void Limpiar() override { lineas.clear(); }
  QString DescripcionRenglonVenta(qint32 indice) const override {
    return QStringLiteral("Servicio de ") + lineas.value(indice - 1);
  }
};

class VisorFalso : public IVisorCliente {
 public:
  struct Entrada {
    QString descripcion;
    Monto importe, total, cantidad;
  };
  std::vector<Entrada> entradas;
  void EntradaItem(const QString& d, const Monto& i, const Monto& t, const Monto& c) override {
    entradas.push_back({d, i, t, c});
  }
};

// Rights granted by number; each check is recorded with what the caller
// wanted to see at that moment.
class SeguridadFalsa : public ServiciosSeguridad {
 public:
  QSet<qint32> concedidos;
  std::vector<qint32> pedidos;
  std::function<void()> alPedir;
  // A fixed clock lets a test compare the removal time exactly.
  QDateTime ahora = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));

  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    pedidos.push_back(permiso);
    // The hook runs before the answer is given, so it sees the sale as it stood when the right was
    // requested.
    if (alPedir) alPedir();
    if (!concedidos.contains(permiso)) return false;
    if (autorizadoPor) *autorizadoPor = QStringLiteral("SUPERVISOR");
    return true;
  }
  QDateTime FechaHoraServidor(bool) override { return ahora; }
};

class DialogosFalsos : public IDialogosVenta {
 public:
  bool darRazon = true;
  int razonesPedidas = 0;
  QString categoria;
  int categoriasPedidas = 0;
  bool PedirRazonQuitar(qint32& idRazon, QString& comentarios, bool) override {
    ++razonesPedidas;
    // The request is counted even when refused, and a refusal leaves both output arguments
    // unwritten.
    if (!darRazon) return false;
    idRazon = 7;
    comentarios = QStringLiteral("cliente cambió de idea");
    return true;
  }
  bool SeleccionarCategoriaRenglon(const QString&, QString& c, bool) override {
    ++categoriasPedidas;
    // An empty category stands for a dialog closed without a choice.
    if (categoria.isEmpty()) return false;
    c = categoria;
    return true;
  }
};
