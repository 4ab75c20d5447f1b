#pragma once
// The invoicing of a whole order, on each engine: the sales shop of the
// service sales (articles with stock, a recording cash box, the goods
// posting) with a stored order of customer DEF whose service line SV of 100
// consumed two of the stocked item X; an order window that reloads from its
// own connection; and the sale window played by a stand-in that does what
// the sale card does with the order it is handed: loads it whole through
// the sales floor and posts the sale.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "../venta/PruebaVentaServicios.h"
#include "RegistroServicios.h"
#include "lineas/clsRenglonFactura.h"
#include "ordenes/CargarDatosServicio.h"
#include "ordenes/EntornoServicios.h"
#include "ordenes/FacturacionServicio.h"
#include "ordenes/IVentanaServicio.h"
#include "ordenes/OrdenesServicioVenta.h"
#include "ordenes/SalidaInsumosOrdenServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "servicios/ServicioCuotaSolicitud.h"
#include "servicios/ServiciosRenglones.h"

class EntornoFacturacion : public EntornoServicios {
 public:
  bool Permiso(qint32, bool) override { return true; }
  bool PermisoAutorizado(qint32, QString& por) override {
    por = QStringLiteral("SUPERVISOR");
    return true;
  }
  bool ServicioAgendaManual() override { return true; }
  bool CapHistoria() override { return false; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
  QString ActorServicio() override { return QStringLiteral("Paciente:"); }
  QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); }
  QString UsuarioActual() override { return QStringLiteral("ana"); }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  QString Compania() override { return QStringLiteral("DEF"); }
  QString Sede() override { return QStringLiteral("DEF"); }
};

// An order window on one connection, with its lines.
class VentanaFactura : public IVentanaServicio {
 public:
  VentanaFactura(clsDB& db, std::shared_ptr<EntornoServicios> e) : renglones(db, std::move(e)), db_(db) {}
  bool Abrir(qint32 id) {
    numero_ = id;
    return ReAbrir(false);
  }
  qint32 NumeroCC() const override { return numero_; }
  bool Agregar() const override { return nueva; }
  typeDatosServicio DatosServicio() const override { return datos; }
  const typePermisosServicio& P() const override { return permisos; }
  bool ReAbrir(bool = false) override {
    ++recargas;
    typeDatosServicio d;
    if (numero_ <= 0 || !CargarServicio(db_, numero_, d)) return false;
    datos = d;
    return true;
  }
  QString Caption() const override { return QStringLiteral("Servicio"); }
  void LimpiarVentana() override {}
  QString CodigoCliente() const override { return datos.idCliente; }
  void CodigoCliente(const QString&) override {}
  bool CerrarAlGuardar() const override { return cerrarAlGuardar; }
  qint32 FichaFacturacionDestino() const override { return ficha; }
  void Ocultar() override { ++ocultada; }

  typeDatosServicio datos;
  typePermisosServicio permisos = [] {
    typePermisosServicio p;
    p.Facturar = true;
    return p;
  }();
  bool nueva = false;
  bool cerrarAlGuardar = false;
  qint32 ficha = 32;
  int recargas = 0, ocultada = 0;
  clsRenglonServicio renglones;

 private:
  clsDB& db_;
  qint32 numero_ = 0;
};

class PruebaFacturacion : public PruebaVentaServicios {
 protected:
  void SetUp() override {
    PruebaVentaServicios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IOrdenesServicio>(std::make_shared<OrdenesServicioVenta>(entornoOrdenes_));
    RegistroServicios::Instalar<ISalidaInsumosOrdenVenta>(
        std::make_shared<SalidaInsumosOrdenServicio>(entornoOrdenes_));
    idOrden_ = orden();
  }
  void TearDown() override {
    RegistroServicios::Retirar<ISalidaInsumosOrdenVenta>();
    RegistroServicios::Retirar<IOrdenesServicio>();
    PruebaVentaServicios::TearDown();
  }

  // A stored order of DEF: one service line SV of 100 with its single
  // payment (116 with tax) and two supplies X, costed.
  qint32 orden() {
    sql(QStringLiteral("INSERT INTO OrdenServicios (idCliente, Valido, Referencia) VALUES ('DEF', 1, 'REF-1')"));
    const qint32 o = valor(QStringLiteral("SELECT MAX(idOrden) FROM OrdenServicios")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, Tipo, idItem, Cant, PrecioUnitario, idLista, "
                       "idDeposito) VALUES (%1, 0, 'SV', 1, 100, 'DEF', 'PRINCIPAL')")
            .arg(o));
    detalle_ = valor(QStringLiteral("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle")).toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, MontoCuota, "
                       "MontoCuotaMasImpuesto, EsInicial) VALUES (%1, 0, 100, 116, 1)")
            .arg(detalle_));
    insumo(detalle_, "2", true);
    return o;
  }
  void insumo(qint32 detalle, const char* cant, bool costoFinal) {
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, idUnidad, Cant, "
                       "CostoUnitario, idDeposito, CostoFinal, EsInsumo) VALUES (%1, 'X', 'UND', %2, 3, 'PRINCIPAL', "
                       "%3, 1)")
            .arg(detalle)
            .arg(QLatin1String(cant))
            .arg(costoFinal ? 1 : 0));
  }

  std::unique_ptr<VentanaFactura> ventanaEn(clsDB& db, qint32 id = 0) {
    auto v = std::make_unique<VentanaFactura>(db, entornoOrdenes_);
    EXPECT_TRUE(v->Abrir(id ? id : idOrden_));
    return v;
  }

  // What the sale card does with the request it is handed when it opens:
  // a new cash sale of the order's customer with the order loaded whole on
  // db; empty when the sales floor refused to load it.
  std::optional<SolicitudPosteoVenta> cargarVenta(clsDB& db, const QVariant& info) {
    const ServicioCuotaSolicitud s = ServicioCuotaSolicitud::DesdeMapa(info.toMap());
    clsRenglonFactura r;
    if (!ServiciosRenglones(r, db).CargarServicioCuota(s)) return std::nullopt;
    SolicitudPosteoVenta v;
    v.EsNueva = true;
    v.Contado = true;
    v.Encabezado.idCliente = s.Orden.idCliente;
    v.Encabezado.idUsuario = QStringLiteral("DEF");
    clsRenglonFactura calculo;
    for (qint32 i = 1; i <= r.Renglones(); ++i) {
      LineaVenta l = r.Linea(i);
      l.idUnidad = QStringLiteral("UND");
      calculo.CalcularTotalesRenglon(l);
      v.Lineas.push_back(l);
    }
    v.OrdenesCargadas = r.OrdenesServicioCargadas();
    v.Encabezado.SubTotal = Monto(100);
    v.Encabezado.GranTotal = Monto(116);
    LineaFormaDePago pago;
    pago.idFormaDePago = QStringLiteral("EFECTIVO");
    pago.Monto = Monto(116);
    v.Pagos.AgregarLinea(pago);
    return v;
  }
  // And what it does when the user saves it.
  ResultadoPosteoVenta venderOrden(clsDB& db, const QVariant& info, PosteoVenta* p = nullptr) {
    const std::optional<SolicitudPosteoVenta> v = cargarVenta(db, info);
    if (!v) {
      ResultadoPosteoVenta r;
      r.Motivo = QStringLiteral("no cargada");
      return r;
    }
    std::unique_ptr<PosteoVenta> propio;
    if (!p) {
      propio = posteo(db);
      p = propio.get();
    }
    return p->GuardarVenta(*v, nullptr);
  }

  FacturacionServicio facturacion(clsDB& db) { return FacturacionServicio(db, entornoOrdenes_); }

  // The order's row and what hangs on it, the sales and the goods moved:
  // the rows an invoicing writes, but for the stamp and the invoicing flag
  // that are written before the sale window opens.
  QStringList huella() {
    QStringList r = filas(QStringLiteral("SELECT idOrden, idVenta, Cerrado, PuedeReAbrir FROM OrdenServicios ORDER BY "
                                         "idOrden"));
    r << filas(QStringLiteral("SELECT id, idSalida FROM OrdenServiciosDetalleInsumos ORDER BY id"));
    r << filas(QStringLiteral("SELECT OrdenServiciosDetalleCuotas, idVenta FROM OrdenServiciosDetalleCuotas ORDER BY 1"));
    r << todo();
    r << QString::number(cuantos(QStringLiteral("EgresoMercancia")));
    r << QString::number(stock("X"));
    return r;
  }
  qint64 sello(qint32 id = 0) {
    return valor(QStringLiteral("SELECT RWVS FROM OrdenServicios WHERE idOrden = %1").arg(id ? id : idOrden_))
        .toLongLong();
  }
  bool dicho(const QString& texto, const QString& titulo = QString()) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto == texto && (titulo.isEmpty() || p.titulo == titulo)) return true;
    return false;
  }

  std::shared_ptr<EntornoFacturacion> entornoOrdenes_ = std::make_shared<EntornoFacturacion>();
  qint32 idOrden_ = 0;
  qint32 detalle_ = 0;
};
