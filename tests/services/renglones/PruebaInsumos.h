/*
 * Stands in for the collaborators of a service order's lines so that a test can steer them and see
 * how they were called. SetUp puts one double behind entorno_ and registers the other three, and
 * the fixture keeps a typed pointer to each. A test sets their public fields before acting and
 * reads the recorded calls afterwards. Commission calls and events also note whether a transaction
 * was open at that moment, which lets a test check that they belong to the same unit of work as
 * the rows.
 */
#pragma once
// The service-line fixture with what a supplies edit and a price
// adjustment call beside the database: the supplies window, the
// commission engine and the event log, each of the test's own and able
// to fail, and a server clock that stands still.
#include <memory>

#include "PruebaRenglones.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "ordenes/IEstimacionComisionServicio.h"
#include "renglones/IEditorInsumosServicio.h"

class EntornoInsumosPrueba : public EntornoRenglonesPrueba {
 public:
  QDateTime ahora = QDateTime(QDate(2026, 6, 1), QTime(9, 30));
  bool autorizar = true;
  std::vector<qint32> pedidos;
  QDateTime FechaHoraServidor() override { return ahora; }
  // The request is recorded before the answer, so a refused one counts too. On refusal `por` is
  // left as the caller passed it.
  bool PermisoAutorizado(qint32 permiso, QString& por) override {
    pedidos.push_back(permiso);
    if (!autorizar) return false;
    por = QStringLiteral("SUPERVISOR");
    return true;
  }
};

// The window gives back what the test puts in `respuesta`; none: the user
// cancelled.
class EditorInsumosPrueba : public IEditorInsumosServicio {
 public:
  std::optional<std::vector<typeInsumoServicio>> respuesta;
  std::vector<typeInsumoServicio> recibidos;
  int abierto = 0;
  bool Disponible() const override { return true; }
  // The incoming list is copied before it is replaced, so recibidos holds what the caller offered.
  // On a cancel the caller's list is left unchanged.
  bool Editar(QObject*, clsDB&, const QString&, std::vector<typeInsumoServicio>& insumos) override {
    ++abierto;
    recibidos = insumos;
    if (!respuesta) return false;
    insumos = *respuesta;
    return true;
  }
};

class ComisionPrueba : public IEstimacionComisionServicio {
 public:
  struct Llamada {
    qint32 idOrden, renglon;
    Monto costoInsumos, costoLab;
    bool enTransaccion;
  };
  bool fallar = false;
  std::vector<Llamada> llamadas;
  bool EstimarRenglon(clsDB& db, const DatosOrdenServicio& orden, const IRenglonesOrdenServicio& renglones, qint32 i,
                      bool, QString& razon) override {
    // The cast requires the lines to be a clsRenglonServicio. The costs are read during the call,
    // so a change made to the line later does not show in the record.
    const typeLineaServicio l = static_cast<const clsRenglonServicio&>(renglones).DevolverLineaServicioT(i);
    llamadas.push_back({orden.idOrden, i, l.CostoInsumos, l.CostoLab, db.NivelTransaccion() > 0});
    if (!fallar) return true;
    razon = QStringLiteral("sin comisión");
    return false;
  }
};

class BitacoraPrueba : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString nombre, descripcion;
    qint32 codigo;
    QString autorizadoPor;
    bool enTransaccion;
  };
  std::vector<Evento> eventos;
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString&, qint32, clsDB* db, const QString& autorizadoPor) override {
    // A null db counts as outside a transaction.
    eventos.push_back({tipo, nombreCorto, descripcion, codigo, autorizadoPor, db && db->NivelTransaccion() > 0});
    return true;
  }
};

class PruebaInsumos : public PruebaRenglones {
 protected:
  void SetUp() override {
    PruebaRenglones::SetUp();
    // The base SetUp runs first and entorno_ is then replaced, so a collection made before this
    // line would not get this environment.
    entorno_ = entornoInsumos_;
    RegistroServicios::Instalar<IEditorInsumosServicio>(editor_);
    RegistroServicios::Instalar<IEstimacionComisionServicio>(comision_);
    RegistroServicios::Instalar<ServiciosSeguridad>(bitacora_);
  }
  // Services are withdrawn in reverse order of installation, and the base is torn down last.
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<IEstimacionComisionServicio>();
    RegistroServicios::Retirar<IEditorInsumosServicio>();
    PruebaRenglones::TearDown();
  }

  // The fixture order stored and loaded back, bound.
  std::unique_ptr<clsRenglonServicio> ordenCargada() {
    auto c = ordenDePrueba();
    EXPECT_TRUE(guardarNueva(*c));
    auto d = coleccion();
    EXPECT_TRUE(d->CargarRenglones(encabezado())) << d->Motivo().toStdString();
    return d;
  }
  qint64 sello() { return valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(idOrden_)).toLongLong(); }
  // An amount as the rows give it back, to four decimals.
  static QString cuatro(const QString& x) { return x == QLatin1String("NULL") ? x : QString::number(x.toDouble(), 'f', 4); }
  // Each column is formatted as a number, so "12.5|NULL" becomes "12.5000|NULL". Text would turn
  // into 0.0000, so queries should select numeric columns only.
  QStringList filasCuatro(const QString& consulta) {
    QStringList r;
    for (const QString& f : filas(consulta)) {
      QStringList v;
      for (const QString& x : f.split(u'|')) v << cuatro(x);
      r << v.join(u'|');
    }
    return r;
  }

  std::shared_ptr<EntornoInsumosPrueba> entornoInsumos_ = std::make_shared<EntornoInsumosPrueba>();
  std::shared_ptr<EditorInsumosPrueba> editor_ = std::make_shared<EditorInsumosPrueba>();
  std::shared_ptr<ComisionPrueba> comision_ = std::make_shared<ComisionPrueba>();
  std::shared_ptr<BitacoraPrueba> bitacora_ = std::make_shared<BitacoraPrueba>();
};
