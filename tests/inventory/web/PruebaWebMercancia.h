#pragma once
// The goods shop of the goods-line tests with what the exchange with the
// web and cloud service needs: a stand-in exchange client whose answers the
// test sets, a security stand-in that grants every right but those the test
// takes away and keeps the events logged, warehouses PRINCIPAL and DEF of
// inventory DEF (the user ALMACEN may use PRINCIPAL only) and TIENDA of
// inventory INV2, and the points P1 (branch DEF/S2 on INV2, receives
// inventory orders) and P2 (branch DEF/DEF, does not).
#include <QSet>
#include <mutex>
#include <QStringList>

#include "../mercancia/PruebaMercanciaDB.h"
#include "ServiciosIntercambioMercancia.h"
#include "ServiciosNube.h"
#include "mercancia/PedidosWebMercancia.h"

class IntercambioFalso : public ServiciosIntercambioMercancia {
 public:
  bool Disponible() const override { return true; }
  CapacidadesRecepcionVWEB Capacidades() override { return capacidades; }
  Resultado ConsultarEntradaVenta(qint32 tipo, qint32 numero, DocumentoDescargadoVWEB& d, QString&) override {
    std::lock_guard<std::mutex> l(m_);
    consultas << QStringLiteral("venta %1 %2").arg(tipo).arg(numero);
    d = documento;
    return resultado;
  }
  Resultado ConsultarEntradaPedido(const QString& numero, DocumentoDescargadoVWEB& d, QString&) override {
    std::lock_guard<std::mutex> l(m_);
    consultas << QStringLiteral("pedido ") + numero;
    d = documento;
    return resultado;
  }
  Resultado EnviarEntradaInventario(qint32 idIngreso, qint32& respuesta, QString&) override {
    std::lock_guard<std::mutex> l(m_);
    enviados << idIngreso;
    respuesta = respuestaEnvio >= 0 ? respuestaEnvio : idIngreso;
    return resultadoEnvio;
  }

  CapacidadesRecepcionVWEB capacidades{true, true};
  DocumentoDescargadoVWEB documento;
  Resultado resultado = Resultado::Exito;
  Resultado resultadoEnvio = Resultado::Exito;
  // -1: the answer names the entry sent.
  qint32 respuestaEnvio = -1;
  QStringList consultas;
  QList<qint32> enviados;

 private:
  // Stations on threads of their own call at once.
  std::mutex m_;
};

class SeguridadWeb : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return !negados.contains(permiso);
  }
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString&, qint32 id, const QString&, qint32, clsDB*,
                       const QString&) override {
    std::lock_guard<std::mutex> l(m_);
    eventos << corto + QLatin1Char(':') + QString::number(id);
    tipos << tipo;
    return true;
  }
  QSet<qint32> negados;
  QStringList eventos;
  // The type of each event, in the order of eventos.
  QList<qint32> tipos;

 private:
  std::mutex m_;
};

class NubeServidor : public ServiciosNube {
 public:
  bool EsServidorVWeb() const override { return servidor; }
  bool servidor = true;
};

class PruebaWebMercancia : public PruebaMercanciaDB {
 protected:
  void SetUp() override {
    PruebaMercanciaDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridadWeb_);
    PrestarServicio<ServiciosNube>(&nube_);
    intercambio_ = std::make_shared<IntercambioFalso>();
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'PRINCIPAL', 'Principal')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'TIENDA', 'Tienda')"));
    sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ALMACEN', 'DEF', "
                       "'PRINCIPAL')"));
    sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ALMACEN', 'INV2', "
                       "'TIENDA')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('DEF', "
                       "'S2', 'INV2', 'Sede dos')"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania, "
                       "PtoVelmoraRecibePedidosInventario) VALUES ('P1', 'Sucursal Uno', 'DEF', 'S2', 1)"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion, idCompania, idSedeCompania, "
                       "PtoVelmoraRecibePedidosInventario) VALUES ('P2', 'Sucursal Dos', 'DEF', 'DEF', 0)"));
    sql(QStringLiteral("INSERT INTO Puntos (idPunto, Descripcion) VALUES ('P3', 'Sin sede')"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', 'A', 'UND')"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES "
                       "('DEF', 'A', 'UND', 'DEF', 2.5)"));
    documentoDeVenta();
  }
  void TearDown() override {
    PrestarServicio<ServiciosNube>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaMercanciaDB::TearDown();
  }

  // A line of item `item` (described "ITEM <item>", unit UND, warehouse
  // PRINCIPAL) with the central movement given.
  static RenglonDescargadoVWEB renglonDescargado(const char* item, const char* cantidad, const char* costo, qint32 movimiento) {
    RenglonDescargadoVWEB r;
    r.idItem = QString::fromLatin1(item);
    r.Descripcion = QStringLiteral("ITEM ") + r.idItem;
    r.idUnidad = QStringLiteral("UND");
    r.idDeposito = QStringLiteral("PRINCIPAL");
    r.Cantidad = Mp(cantidad);
    r.CostoUnitario = Mp(costo);
    r.idMovimientoCentral = movimiento;
    return r;
  }
  // Invoice 1500 of supplier CENTRAL: 3 of A at 10 and 2 of B at 4 (lines
  // 901, 902 at the central installation), without document numbers.
  void documentoDeVenta() {
    DocumentoDescargadoVWEB d;
    d.Proveedor = QStringLiteral("CENTRAL");
    d.Renglones = {renglonDescargado("A", "3", "10", 901), renglonDescargado("B", "2", "4", 902)};
    intercambio_->documento = d;
  }

  std::unique_ptr<PedidosWebMercancia> pedidos(clsDB& db, bool entrada = true) {
    auto p = std::make_unique<PedidosWebMercancia>(db, entrada, QStringLiteral("ALMACEN"), QStringLiteral("DEF"));
    p->EstablecerServicio(intercambio_);
    return p;
  }
  static std::unique_ptr<clsRenglonESInventario> coleccion(clsDB& db) {
    return std::make_unique<clsRenglonESInventario>(
        impuestoGeneral(), std::make_shared<ConsultasMercanciaDB>(db, QStringLiteral("DEF")), QStringLiteral("DEF"));
  }
  // The user asks for that kind and number.
  static PedidosWebMercancia::Preguntas pide(qint32 tipo, qint32 numero, bool acepta = true) {
    PedidosWebMercancia::Preguntas p;
    p.PedirDocumento = [=](const CapacidadesRecepcionVWEB&, qint32& t, qint32& n) {
      t = tipo;
      n = numero;
      return acepta;
    };
    p.ElegirDeposito = [](const QStringList&) { return QStringLiteral("PRINCIPAL"); };
    return p;
  }
  // Downloads and saves; false with the reason.
  bool descargarYGuardar(clsDB& db, qint32 tipo, qint32 numero, QString& error, qint32* id = nullptr,
                         std::function<bool(const QString&)> antesDe = {}) {
    auto c = coleccion(db);
    auto p = pedidos(db);
    if (!p->TraerPedidoVWEB(*c, pide(tipo, numero))) {
      error = QStringLiteral("no se descargó");
      return false;
    }
    p->EstablecerAntesDe(antesDe);
    PosteoEntradaSalida posteo(entorno(antesDe));
    qint32 nuevo = 0;
    const bool ok = p->GuardarDescarga(*c, encabezado(), posteo, nuevo, error);
    if (id) *id = nuevo;
    return ok;
  }
  static DocumentoEntradaSalida encabezado() {
    DocumentoEntradaSalida e;
    e.EsEntrada = true;
    e.TipoEntrada = 1;
    return e;
  }
  QString ultimoMensaje() const {
    return mensajes_.preguntas().empty() ? QString() : mensajes_.ultima().texto;
  }

  SeguridadWeb seguridadWeb_;
  NubeServidor nube_;
  std::shared_ptr<IntercambioFalso> intercambio_;
};
