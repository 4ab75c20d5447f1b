#pragma once
// Sales posted as a till posts them (the sales controller and the real
// posting, their invoices and credit notes issued by the documents'
// registration) on a fresh database of each engine, then the sales reports
// run whole as the report service runs them (their real builders and the
// installed designs, the parameter dialogs scripted) and what they print
// read back. The shop sells X at 16 %, Y at 8 % and A exempt, each in a
// department and a brand of its own, through two salespeople.
#include <QCoreApplication>
#include <QRegularExpression>

#include <map>
#include <memory>
#include <vector>

// The report fixtures first: the sales fakes bring a choice script of
// their own under the same name.
#include "../builders_comisiones/PruebaComisiones.h"
#include "../../sales/posteo/CajeroExacto.h"
#include "../../sales/posteo/PruebaPosteo.h"
#include "../../sales/venta/FalsosVenta.h"
#include "builders/ConstructorDatosReporte2.h"
#include "builders/ConstructorDatosReporte3.h"
#include "cobros/IVentanasCobro.h"
#include "componente/ArchivoDiseno.h"
#include "designs/CatalogoDisenos.h"
#include "documentos/RegistroDocumentosVenta.h"
#include "engine/DialogoConfiguracionFiscal.h"
#include "engine/VentanasReportes.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/CamposEntradaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "querybuilder/ConsultaLibroVentas.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "sedes/SedesCliente.h"
#include "venta/clsRegistroVenta.h"

namespace cuadre_prueba {

using namespace consultas_prueba;

// The viewer of the service: lays out the report it is handed and keeps
// what it printed.
class VisorQueGuarda : public VentanasReportes {
 public:
  QStringList claves;
  QList<DocumentoReporte> documentos;
  QString error;
  bool MostrarVisor(clsZelReportes&, const QString& clave, ReporteGrafico& r, bool) override {
    claves << clave;
    if (!r.Ejecutar(error)) return false;
    documentos << r.Documento();
    return true;
  }
};

// The fiscal printers' filter, accepted with every printer.
class TodasLasImpresoras : public DialogoConfiguracionFiscal {
 public:
  bool PrepararForm(const QDate&, const QDate&, bool) override { return true; }
  bool Mostrar() override { return true; }
  QString CondicionSQL() const override { return {}; }
  bool NotasAlFinal() const override { return false; }
};

// An amount as a report prints it ("-1.234,56").
inline Monto MontoImpreso(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(u'.');
  t.replace(u',', u'.');
  const std::optional<Monto> m = Monto::leerInvariante(t);
  return m ? *m : Monto::desdeDiezmilesimas(-1);
}

class PruebaCuadreVentas : public consultas_prueba::PruebaConsultas {
 protected:
  PruebaCuadreVentas() : PruebaConsultas(QStringLiteral("cuadre")) {}

  void SetUp() override {
    PruebaConsultas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    TablasTemporalesZel::Instalar();
    ConstructorDatosReporte1::Instalar();
    ConstructorDatosReporte2::Instalar();
    ConstructorDatosReporte3::Instalar();
    consultas_prueba::OpcionesGuionadas::porOmision = 3;
    DialogoConfiguracionFiscal::InstalarFabrica([] { return std::make_unique<TodasLasImpresoras>(); });
    app.ConcederTodos({336});
    dialogos.desde = dialogos.hasta = QDate::currentDate();
    dialogos.descriptor = QStringLiteral("Hoy");

    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C001', 'UNO')");
    for (const char* t : {"('IVA_16.0', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
                          "('IVA_8.0', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)"})
      sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES ") +
          QString::fromLatin1(t));
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
    for (const char* d : {"D16", "D08", "DEX"}) {
      sql(QStringLiteral("INSERT INTO ClasesDepartamentos (idClaseDepartamento, Descripcion) VALUES ('C%1', 'C%1')")
              .arg(QLatin1String(d)));
      sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES ('%1', "
                         "'%1', 'C%1')")
              .arg(QLatin1String(d)));
      sql(QStringLiteral("INSERT INTO Marcas (idMarca, Descripcion) VALUES ('M%1', 'M%1')").arg(QLatin1String(d)));
    }
    for (const auto& [item, dep] : {std::pair{"X", "D16"}, std::pair{"Y", "D08"}, std::pair{"A", "DEX"}}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, idMarca, Inventariar) VALUES "
                         "('%1', 'ITEM %1', '%2', 'M%2', 0)")
              .arg(QLatin1String(item), QLatin1String(dep)));
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'UND', 1)")
              .arg(QLatin1String(item)));
    }
    for (const char* v : {"V1", "V2"}) Vendedor(QString::fromLatin1(v));

    contexto_.Inventario = contexto_.Compania = contexto_.Sede = QStringLiteral("DEF");
    contexto_.Usuario = QStringLiteral("CAJERO");
    contexto_.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    posteo_ = std::make_unique<PosteoVenta>(&db_);
    posteo_->Contexto = contexto_;
    PrestarServicio<IPosteoVenta>(posteo_.get());
    PrestarServicio<ICobroPosteoVenta>(&cobro_);
    PrestarServicio<ServiciosValidacionVenta>(&servicios_);
    PrestarServicio<IDialogosVenta>(&dialogosVenta_);
    PrestarServicio<IVentanasCobro>(&cajero_);
    RegistroServicios::Instalar<VentanasReportes>(visor_);
    entorno_->conceder({176, 174, 409, 458, 610, 20059});
  }
  // The cash box's record of the payments, made before the station opens
  // so that its login may write it.
  void DatosPrevios() override {
    sql("CREATE TABLE PagosPrueba (idVenta INT NOT NULL, Tipo VARCHAR(1) NOT NULL, Monto DECIMAL(19,4) NOT NULL)");
  }
  void TearDown() override {
    RegistroServicios::RetirarSiEs<VentanasReportes>(visor_.get());
    PrestarServicio<IVentanasCobro>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PrestarServicio<IPosteoVenta>(nullptr);
    PruebaConsultas::TearDown();
  }
  std::unique_ptr<IIntervalos> Intervalos() override {
    return std::make_unique<comisiones_prueba::IntervalosComisiones>(dialogos);
  }
  void RetirarPropios() override {
    DialogoConfiguracionFiscal::InstalarFabrica({});
    RegistroServicios::Retirar<TablasTemporalesReporte>();
  }

  // A line of `cant` units of X (16 %), Y (8 %) or A (exempt).
  static LineaVenta Renglon(const char* item, const char* cant, const char* precio) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
    l.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    l.idDeposito = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    l.PrecioUnitario = *Monto::leerInvariante(QString::fromLatin1(precio));
    l.Exento = l.idItem == QLatin1String("A");
    l.ClaseI = l.idItem == QLatin1String("Y") ? 1 : 0;
    l.CalcularTotales();
    return l;
  }

  // A sale of `vendedor` with `descuento` off its total, validated in cash
  // and invoiced: its key (0 when it could not be posted).
  qint32 Vender(const char* vendedor, std::initializer_list<LineaVenta> lineas, const char* descuento = "0") {
    venta_ = nuevaVenta();
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("C001");
    e.idSede = SedesCliente::Principal();
    e.idUsuario = QString::fromLatin1(vendedor);
    venta_->Encabezado(e);
    ventana_.vendedor = e.idUsuario;
    bool condensar = false;
    for (const LineaVenta& l : lineas) venta_->Renglones().AgregarLinea(l, condensar);
    venta_->DescuentoGlobal(*Monto::leerInvariante(QString::fromLatin1(descuento)));
    if (!validar()) return 0;
    const qint32 id = venta_->Encabezado().idVenta;
    return emitir(id, SolicitudDocumentoVenta::Factura) ? id : 0;
  }

  // A return of sale `id`, as the return window prepares it: of each of
  // its items the units given (an item not named stays out); nothing named
  // gives everything back. Refunded in cash and given its credit note.
  qint32 Devolver(qint32 id, std::map<QString, const char*> unidades = {}) {
    venta_ = nuevaVenta();
    if (!venta_->Abrir(id, false)) return 0;
    bool agregar = false, pd = false;
    PagosVenta pagos;
    Monto descuento = venta_->DescuentoGlobal();
    if (!venta_->VentanaPrepararDevolucion(agregar, descuento, pd, pagos)) return 0;
    venta_->DescuentoGlobal(descuento);
    ventana_.vendedor = venta_->Encabezado().idUsuario;
    if (!unidades.empty()) {
      for (qint32 i = venta_->Renglones().Renglones(); i >= 1; --i) {
        LineaVenta l = venta_->Renglones().Linea(i);
        const auto it = unidades.find(l.idItem);
        if (it == unidades.end()) {
          if (!venta_->Renglones().EliminarItem(i)) return 0;
          continue;
        }
        EstadoEntradaPos estado;
        estado.CantidadEditada = true;
        CamposEntradaPos::ValidarCantidad(QString::fromLatin1(it->second), true, estado, l);
        estado.EditandoLineaListada = true;
        if (!AgregadoLineaPos::Agregar(*venta_, l, estado, QString(), false, 0, i).Agregada) return 0;
        venta_->DescuentoGlobal(descuento);
      }
    }
    if (!validar()) return 0;
    const qint32 dev = venta_->Encabezado().idVenta;
    return emitir(dev, SolicitudDocumentoVenta::NotaCredito) ? dev : 0;
  }

  // The sales book of this month, as its query gives it, summed over the
  // documents: the net (base and exempt), the tax and the total.
  struct Libro {
    Monto neto, impuesto, total;
  };
  Libro LibroDelMes() {
    ConsultaLibroVentas::Eleccion e;
    const QDate hoy = QDate::currentDate();
    e.desde = QDateTime(QDate(hoy.year(), hoy.month(), 1), QTime(0, 0));
    e.hasta = QDateTime(QDate(hoy.year(), hoy.month(), 1).addMonths(1).addDays(-1), QTime(0, 0));
    ConsultaListadoReporte q = ConsultaLibroVentas::Base(db_.Sintaxis(), alcance, e);
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRsParam(rs, q.SQL(), q.Valores())) << db_.UltimoError().text().toStdString();
    Libro l;
    for (; !rs.Eof(); rs.MoveNext()) {
      l.neto += rs.MontoCampo(QStringLiteral("cpoBASEIMPONIBLE")) + rs.MontoCampo(QStringLiteral("cpoEXENTO"));
      l.impuesto += rs.MontoCampo(QStringLiteral("cpoIMPUESTO"));
      l.total += rs.MontoCampo(QStringLiteral("cpoGRANTOTAL"));
    }
    return l;
  }

  // Report n run whole by the service with the design the program
  // installs, in graphic mode; what it printed, or nothing when it did not
  // run.
  std::optional<DocumentoReporte> Imprimir(int n, const ParametrosReporte& parametros = {}) {
    return Imprimir(n, {EleccionDisenoReporte::DisenoFijo(n)}, parametros);
  }
  // The same with the designs the program installs under these names (the
  // one the report is configured with first): a report whose design is
  // chosen by a question, or that prints subreports of their own design.
  std::optional<DocumentoReporte> Imprimir(int n, const QStringList& disenos, const ParametrosReporte& parametros = {}) {
    const QString nombre = disenos.value(0);
    for (const QString& d : disenos) {
      QString error;
      auto instalado = ArchivoDiseno::Leer(
          CatalogoDisenos::RutaDiseno(QCoreApplication::applicationDirPath() + QStringLiteral("/disenos"), d), error);
      EXPECT_TRUE(instalado) << d.toStdString() << ": " << error.toStdString();
      if (!instalado) return std::nullopt;
      DisenosIntegrados::Registrar(d, [instalado] { return instalado; });
    }
    typeConfiguracionReporte t;
    t.Clave = RegistroConstructoresReporte::ClaveNumerada(n);
    t.Modulo = QStringLiteral("REPORTES");
    t.NombreReporte = nombre;
    t.PreferirVersion = eUsarVersionWindows;
    EXPECT_TRUE(Reportes().RegistrarConfiguracionReporte(t, true));
    PeticionReporte p;
    p.Parametros = parametros;
    visor_->documentos.clear();
    const bool hecho = Reportes().Reporte(static_cast<qint16>(n), p);
    for (const QString& d : disenos) DisenosIntegrados::Quitar(d);
    QStringList dichos;
    for (const auto& m : mensajes.preguntas()) dichos << m.texto;
    EXPECT_TRUE(hecho) << n << ": " << Reportes().MotivoUltimaCorrida().toStdString() << " "
                       << visor_->error.toStdString() << " " << dichos.join(u'|').toStdString();
    if (!hecho || visor_->documentos.isEmpty()) return std::nullopt;
    return visor_->documentos.back();
  }

  // The texts a laid-out report printed of one control, in print order.
  static QStringList Textos(const DocumentoReporte& d, const QString& control) {
    QStringList r;
    for (const auto& p : d.paginas)
      for (const auto& e : p.elementos)
        if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
    return r;
  }
  // An amount the database sums.
  Monto MontoDe(const QString& consulta) {
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, consulta)) << consulta.toStdString();
    return rs.Eof() ? Monto() : clsRecordset::MontoDe(rs.Valor(0));
  }
  static Monto Suma(const QStringList& impresos) {
    Monto s;
    for (const QString& t : impresos) s += MontoImpreso(t);
    return s;
  }

  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
  ContextoAjusteSistema contexto_;
  std::unique_ptr<PosteoVenta> posteo_;
  CobroGrabador cobro_;
  ServiciosValidacionFalsos servicios_;
  DialogosFalsos dialogosVenta_;
  CajeroExacto cajero_;
  VentanaGrabadora ventana_;
  std::unique_ptr<clsRegistroVenta> venta_;
  std::shared_ptr<VisorQueGuarda> visor_ = std::make_shared<VisorQueGuarda>();

 private:
  std::unique_ptr<clsRegistroVenta> nuevaVenta() {
    auto v = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    v->SeleccionarDepositoDevolucion = [](const QDateTime&) { return QString(); };
    return v;
  }
  bool validar() {
    PagosVenta pagos;
    bool agregar = true, contado = true, adelantado = false, preguntar = false;
    const bool ok =
        venta_->ValidarNuevaVenta(pagos, ventana_, agregar, false, contado, false, adelantado, preguntar, false);
    if (!ok) {
      QStringList dichos;
      for (const auto& m : mensajes.preguntas()) dichos << m.texto;
      ADD_FAILURE() << "la venta no se validó: " << dichos.join(QStringLiteral(" | ")).toStdString();
    }
    return ok;
  }
  // The sale's document, issued as the posting issues it: prepared before
  // a transaction of its own and registered inside it.
  bool emitir(qint32 id, qint32 tipo) {
    if (id <= 0) return false;
    SolicitudDocumentoVenta s;
    s.idVenta = id;
    s.Tipo = tipo;
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    RegistroDocumentosVenta registro(db_);
    DocumentoVentaRegistrado r;
    QString motivo;
    bool ok = registro.Preparar(s, motivo) && db_.vBeginTrans();
    if (ok) {
      ok = registro.Registrar(s, r, motivo) && db_.vCommitTrans(false);
      if (!ok) db_.vRollBackTrans();
    }
    EXPECT_TRUE(ok) << motivo.toStdString();
    return ok;
  }
};

}  // namespace cuadre_prueba
