/*
 * Backs the editor tests with canned answers in place of the real surroundings. SetUp extends the
 * base database with one item for each filter the editor applies, and motor() builds an editor
 * over the shared station, environment, price source and quantity callback. A test steers the
 * editor by changing the public fields, the price map or cantidadModo_, then calls it. What the
 * editor asked for comes back in the lists of look-ups, so a test can also check that something
 * was not asked.
 */
#pragma once
// The fixture of the service line editor: the service-line database with
// items of every kind the editor tells apart, an answering installation, a
// price engine with prices set by the test and a quantity mode of the
// test's own.
#include <map>

#include "../renglones/PruebaRenglones.h"
#include "precios/IUbicadorPrecio.h"
#include "precios/PriceQuery.h"
#include "renglones/EdicionRenglonServicio.h"
#include "renglones/EntornoEdicionRenglon.h"

// Grants every permission and switches supplies and financing on, so no test is stopped by
// configuration. The two public fields are the only answers a test can vary.
class EntornoEdicionPrueba : public EntornoEdicionRenglon {
 public:
  bool capHistoria = false;
  bool menuBoard = false;
  bool Permiso(qint32, bool) override { return true; }
  // The authorizer named here differs from the current user ANA, so the two cannot be confused in
  // a result.
  bool PermisoAutorizado(qint32, QString& por) override {
    por = QStringLiteral("SUPERVISOR");
    return true;
  }
  bool CapHistoria() override { return capHistoria; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  bool SrvActivarInsumos() override { return true; }
  bool SrvActivarFinanciamiento() override { return true; }
  bool SrvMenuBoard() override { return menuBoard; }
  bool PermitirAgregarNuevoPrecio() override { return false; }
  QString InventarioActual() override { return QStringLiteral("DEF"); }
  QString PersonalUsuario() override { return {}; }
  QString UsuarioActual() override { return QStringLiteral("ANA"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
  QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); }
};

// Prices by item; an item without one has no price.
class PreciosPrueba : public IUbicadorPrecio {
 public:
  // With porcentual set, descuento is a fraction and not an amount: 0.1 stands for 10 %.
  struct Precio {
    Monto precio;
    Monto descuento;
    bool porcentual = false;
    bool exento = false;
    qint32 clase = 0;
  };
  std::map<QString, Precio> precios;
  QStringList consultados;
  QStringList preferidas;
  // The look-up is noted before the search, so one that finds nothing is recorded too. In that
  // case the query is left as it came and false is returned.
  bool UbicarPrecio(PriceQuery& q, clsDB&) override {
    consultados << q.idItem + QLatin1Char('/') + q.Unidad;
    preferidas << q.PreferirLista;
    const auto it = precios.find(q.idItem);
    if (it == precios.end()) return false;
    q.Precio = it->second.precio;
    q.DescuentoSugerido = it->second.descuento;
    q.DescuentoPorcentual = it->second.porcentual;
    q.Exento = it->second.exento;
    q.ClaseI = it->second.clase;
    q.PrecioManual = true;
    q.idLista = QStringLiteral("LISTA1");
    return true;
  }
};

class PruebaEditorServicio : public PruebaRenglones {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
  // checked here before any insert runs.
  void SetUp() override {
    PruebaRenglones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // code, description, kind of item, internal use, active, hidden, serials
    struct I {
      const char* codigo;
      const char* descripcion;
      int tipo;
      int usoInterno, activo, oculto, seriales;
    };
    // The articles differ from ART1 in one column each (internal use, kind, hidden, serials,
    // active), so a filter that loses a condition lets in a recognisable code.
    for (const I& i : {I{"SRVLIMP", "LIMPIEZA GENERAL", 2, 0, 1, 0, 0}, I{"SRVOFF", "SERVICIO RETIRADO", 2, 0, 0, 0, 0},
                       I{"ART1", "ARTICULO UNO", 0, 0, 1, 0, 0}, I{"ART2", "ARTICULO DOS", 0, 0, 1, 0, 0},
                       I{"INT1", "CAMILLA INTERNA", 0, 1, 1, 0, 0}, I{"COMBO", "COMBO DE PIEZAS", 1, 0, 1, 0, 0},
                       I{"OCULTO", "ARTICULO OCULTO", 0, 0, 1, 1, 0}, I{"SERIAL", "TELEFONO CON SERIAL", 0, 0, 1, 0, 1},
                       I{"INACT", "ARTICULO INACTIVO", 0, 0, 0, 0, 0}}) {
      // The two-argument arg fills %1 and %2 together; each later arg fills the lowest marker
      // left, so the calls must follow the column order.
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, UsoInterno, Activo, Oculto, "
                         "RequiereSeriales) VALUES ('%1', '%2', %3, %4, %5, %6, %7)")
              .arg(QLatin1String(i.codigo), QLatin1String(i.descripcion))
              .arg(i.tipo)
              .arg(i.usoInterno)
              .arg(i.activo)
              .arg(i.oculto)
              .arg(i.seriales));
    }
    // The services have their service settings; one lays its details out
    // from a mask.
    sql("INSERT INTO Items (idItem, Descripcion, TipoItem) VALUES ('SRVMASC', 'REVISION CON FICHA', 2)");
    sql("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('SRVLIMP', NULL)");
    // An exchange service, in a department of its own.
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, EsServicio, ServicioEsCambioDeItems) "
        "VALUES ('CAMBIOS', 'CAMBIO DE EQUIPOS', 1, 1)");
    // Names the department inserted just above, which is what marks the service as an exchange.
    sql("INSERT INTO Items (idItem, Descripcion, TipoItem, idDepartamento) "
        "VALUES ('SRVCAMBIO', 'CAMBIO DE EQUIPO', 2, 'CAMBIOS')");
    sql("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('SRVCAMBIO', NULL)");
    sql("INSERT INTO ItemServicios (idItem, ServicioMascara) VALUES ('SRVMASC', 'FICHA1')");
  }

  // The callback captures the fixture and reads cantidadModo_ when called, so a test may change
  // the quantity after building the editor, but the editor must not outlive the fixture.
  std::unique_ptr<EdicionRenglonServicio> motor() {
    return std::make_unique<EdicionRenglonServicio>(
        estacion_, entornoEdicion_, precios_,
        [this](const QString& item, const QString&, Monto& cantidad, bool& fijada, DatosModoCantidad& info) {
          // Noted before the answer is decided, so a refused request is listed as well.
          modosPedidos_ << item;
          if (!cantidadModo_) return false;
          cantidad = *cantidadModo_;
          fijada = fijarCantidad_;
          info.UtilizaBalanzaVenta = 3;
          return true;
        });
  }

  std::shared_ptr<EntornoEdicionPrueba> entornoEdicion_ = std::make_shared<EntornoEdicionPrueba>();
  std::shared_ptr<PreciosPrueba> precios_ = std::make_shared<PreciosPrueba>();
  // Empty means the quantity mode gives no quantity and the callback returns false, which is not
  // the same as a quantity of zero.
  std::optional<Monto> cantidadModo_;
  bool fijarCantidad_ = false;
  QStringList modosPedidos_;
};
