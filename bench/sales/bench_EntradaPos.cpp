// The keyboard point of sale window with 200 lines already on its sale: the
// time from the Enter on a scanned code in the article box to the line and
// the totals painted again (events processed until the window has
// repainted). The natural baseline, in the same run, is the same work
// without the window: the code looked up and the line computed by the sale
// document, its stock checked, the line added and the totals computed.
// Goal: under 16 ms a line, within 3 times the baseline. On SQLite and on
// MariaDB (the stock and the item are read from the server at each scan).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <utility>

#include "../support/BancoDosMotores.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "cobros/ChequeosVenta.h"
#include "pos/AgregadoLineaPos.h"
#include "pos/EstadoEntradaPos.h"
#include "pos/PanelTotalesPos.h"
#include "pos01/EntornoPos01.h"
#include "pos01/ui/frmPos01.h"
#include "venta/IVentanaVenta.h"
#include "venta/ServiciosLineaVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

const QString kCodigo = QStringLiteral("SCAN1");

// Every question answered with its first button: nothing waits for a person.
class RespuestasDesatendidas : public IServicioMensajes {
 public:
  int MsgBox(const QString&, int, const QString&) override { return vb::OK; }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
};

// The unit and the price of the scanned item, the same for both measures.
class LineaFija : public ServiciosLineaVenta {
 public:
  QString SeleccionarPresentacion(clsDB&, const QString&, const QString&) override { return QStringLiteral("UND"); }
  bool UbicarPrecio(clsDB&, PeticionPrecio& p) override {
    p.Precio = Monto::desdeDiezmilesimas(125000);
    if (!p.ForzarLista) p.idLista = QStringLiteral("1");
    return true;
  }
};

// A salesperson with the window's rights and the walk-in customer's.
class EntornoBanco : public EntornoPos01 {
 public:
  bool Permiso(qint32 permiso, bool, bool) override {
    return permiso == frmPos01::kPermisoVentana || permiso == 168 || permiso == 173 || permiso == 289;
  }
  QString Usuario() override { return QStringLiteral("ANA"); }
  std::optional<qint32> NumeroOpcion(qint32) override { return std::nullopt; }
  std::optional<QString> TextoOpcion(qint32) override { return std::nullopt; }
  qint32 NumeroLocal(const QString&, qint32 porDefecto) override { return porDefecto; }
  bool VentasHabilitadasEstacion() override { return true; }
  bool EstacionImprimeGarantia() override { return false; }
  bool ObligarBarcodeVenta() override { return false; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
  bool ConfirmarUsoUsuarioDEF() override { return true; }
  QString InventarioActual() override { return QStringLiteral("DEF"); }
  bool GuardarOpcion(qint32, const QString&) override { return true; }
};

// The scanned item with its unit and stock enough for every scan: the
// window refuses an item without any, as it does at a real till.
void Llenar(clsDB& db) {
  for (const QString& sql :
       {QStringLiteral("INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) "
                       "VALUES ('UND', 'UNIDAD', 'UNIDAD', 'Und.')"),
        QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('SCAN1', 'ITEM SCAN1')"),
        QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('SCAN1', 'UND', 1)"),
        QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad, "
                       "EsUnidadPrincipal) VALUES ('DEF', 'DEF', 'SCAN1', 'UND', 'DEF', 100000000, 1)")})
    if (!db.EjecutarSQL(sql)) BancoDosMotores::Abortar("the item", db);
}

LineaVenta LineaN(int n) {
  LineaVenta l;
  l.idItem = QStringLiteral("ITEM%1").arg(n, 6, 10, QLatin1Char('0'));
  l.Descripcion = l.idItem;
  l.idUnidad = QStringLiteral("UND");
  l.idDeposito = QStringLiteral("DEF");
  l.idLista = QStringLiteral("1");
  l.Cant = Monto(1 + n % 7);
  l.PrecioUnitario = Monto::desdeDiezmilesimas(125000 + n * 37);
  l.CalcularTotales();
  return l;
}

void LlenarVenta(clsRegistroVenta& v, int lineas) {
  for (int i = 1; i <= lineas; ++i) {
    bool condensar = false;
    v.Renglones().AgregarLinea(LineaN(i), condensar);
  }
}

// The window as the hub shows it, its sale open for the walk-in customer
// and filled with `lineas` lines.
std::unique_ptr<frmPos01> Ventana(clsDB& db, int lineas) {
  auto f = std::make_unique<frmPos01>(std::make_shared<EntornoBanco>(), &db);
  if (!f->LlenarCodigo()) BancoDosMotores::Abortar("the window's set-up", db);
  f->show();
  f->activateWindow();
  QTest::qWaitForWindowExposed(f.get());
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("DEF");
  if (!f->Local_LlenarForm(a)) BancoDosMotores::Abortar("the sale for DEF", db);
  LlenarVenta(f->Venta(), lineas);
  f->RepintarLista(0, true);
  QApplication::processEvents();
  return f;
}

// Enter on the scanned code, until the window has painted the new line and
// its totals. The line is taken off again outside the timing, so every
// iteration starts from the same 200 lines.
void BM_VentanaEscaneo(benchmark::State& state, clsDB* db) {
  const int lineas = static_cast<int>(state.range(0));
  auto f = Ventana(*db, lineas);
  for (auto _ : state) {
    f->cmbItem_->setFocus(Qt::OtherFocusReason);
    f->cmbItem_->setEditText(kCodigo);
    QTest::keyClick(f->cmbItem_, Qt::Key_Return);
    // The window paints what the line changed (its row, the entry row and
    // the totals), as it does on screen; nothing forces a whole repaint.
    QApplication::processEvents();
    state.PauseTiming();
    if (f->Venta().Renglones().Renglones() != lineas + 1) {
      state.SkipWithError("the scanned line was not added");
      break;
    }
    f->Venta().Renglones().EliminarRenglonSistema(lineas + 1);
    f->RepintarLista(0, true);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// The same Enter with the painting left out: the window's own work (its
// checks, the line handed to the sale, the list model and the totals'
// texts), apart from what Qt spends painting it.
void BM_VentanaEscaneoSinPintar(benchmark::State& state, clsDB* db) {
  const int lineas = static_cast<int>(state.range(0));
  auto f = Ventana(*db, lineas);
  for (auto _ : state) {
    f->cmbItem_->setFocus(Qt::OtherFocusReason);
    f->cmbItem_->setEditText(kCodigo);
    QTest::keyClick(f->cmbItem_, Qt::Key_Return);
    state.PauseTiming();
    QApplication::processEvents();
    if (f->Venta().Renglones().Renglones() != lineas + 1) {
      state.SkipWithError("the scanned line was not added");
      break;
    }
    f->Venta().Renglones().EliminarRenglonSistema(lineas + 1);
    f->RepintarLista(0, true);
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// The line list rebuilt whole from the sale and the window painted, as a
// clearing repaint does (a line taken off, a discount over the lines),
// without any look-up; an added line no longer pays it.
void BM_VentanaListaRepintada(benchmark::State& state, clsDB* db) {
  auto f = Ventana(*db, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f->RepintarLista(0, true);
    QApplication::processEvents();
    f->repaint();
  }
}

// The floor under every Enter: the window painted once more with nothing
// changed (its list, entry row and totals as they stand).
void BM_VentanaPintada(benchmark::State& state, clsDB* db) {
  auto f = Ventana(*db, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QApplication::processEvents();
    f->repaint();
  }
}

// Baseline: the engine calls the window makes, without the window: the sale
// document looks the code up and computes the line, the stock is asked
// whether it can give the line (the window asks it once for the scan and
// the add), the line's quantity limit is read, the line is added and the
// totals panel's texts computed.
void BM_MotorEscaneo(benchmark::State& state, clsDB* db) {
  const int lineas = static_cast<int>(state.range(0));
  clsRegistroVenta v(std::make_shared<EntornoBanco>(), clsRegistroVenta::FabricaRenglones{}, db);
  v.Limpiar();
  LlenarVenta(v, lineas);
  IVentanaVenta ventana;
  QString cacheLista = QStringLiteral("1");
  bool porBarcode = false;
  qint32 posicion = -1;
  QString serial;
  bool agregando = false;
  for (auto _ : state) {
    LineaVenta linea;
    linea.idLista = QStringLiteral("1");
    linea.idDeposito = QStringLiteral("DEF");
    QString codigo = kCodigo;
    bool cancel = false;
    v.AgregarLineaFormularioVenta(ventana, false, false, cacheLista, false, {}, Monto(1), porBarcode, posicion,
                                  serial, agregando, linea, true, codigo, cancel);
    if (cancel) {
      state.SkipWithError("the code was not found");
      break;
    }
    bool sinAvisos = false;
    if (!AgregadoLineaPos::ExistenciaOK(v, *db, linea, QStringLiteral("DEF"), QStringLiteral("DEF"), 0,
                                        sinAvisos)) {
      state.SkipWithError("the stock refused the line");
      break;
    }
    const qint32 maximo = ChequeosVenta(*db).MaxCantidadRenglonVenta(linea.idItem);
    EstadoEntradaPos e;
    if (!AgregadoLineaPos::Agregar(v, linea, e, QStringLiteral("DEF"), false, maximo, 0).Agregada) {
      state.SkipWithError("the line was not added");
      break;
    }
    benchmark::DoNotOptimize(PanelTotalesPos::Textos(v, QStringLiteral("#,##0.00"), QStringLiteral("ISLR")));
    state.PauseTiming();
    v.Renglones().EliminarRenglonSistema(lineas + 1);
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RespuestasDesatendidas mensajes;
  ServicioMensajes::establecer(&mensajes);
  RegistroServicios::Instalar<ServiciosLineaVenta>(std::make_shared<LineaFija>());
  benchmark::Initialize(&argc, argv);
  {
    BancoDosMotores bases("bench_EntradaPos", Llenar);
    // The server's share of a scan is spent outside this process: the
    // clock on the wall measures MariaDB's runs.
    const auto ajustes = [](benchmark::internal::Benchmark* b, bool mariadb) {
      b->Arg(200);
      if (mariadb) b->UseRealTime();
    };
    for (const auto& [nombre, medida] : {std::pair{"BM_MotorEscaneo", &BM_MotorEscaneo},
                                         std::pair{"BM_VentanaEscaneo", &BM_VentanaEscaneo},
                                         std::pair{"BM_VentanaEscaneoSinPintar", &BM_VentanaEscaneoSinPintar},
                                         std::pair{"BM_VentanaListaRepintada", &BM_VentanaListaRepintada},
                                         std::pair{"BM_VentanaPintada", &BM_VentanaPintada}})
      bases.Registrar(nombre, medida, benchmark::kMicrosecond, ajustes);
    bases.Correr();
  }
  benchmark::Shutdown();
  ServicioMensajes::establecer(nullptr);
  return 0;
}
