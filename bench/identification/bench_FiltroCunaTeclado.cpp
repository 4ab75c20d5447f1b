// The keyboard-wedge filter over a scan of 39 characters and its Enter (40
// key presses through the application's event delivery), against a bare
// filter that lets every key through to the same widget. The goal is at
// most twice the bare filter's time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "cuna/ui/FiltroCunaTeclado.h"
#include "opos/CodigosOPOS.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"

namespace {

class FiltroQueSoloReenvia : public QObject {
 public:
  bool eventFilter(QObject*, QEvent*) override { return false; }
};

const QString kCodigo = QStringLiteral("759123456789012345678901234567890123456");

void Rafaga(QWidget& destino) {
  for (QChar c : kCodigo) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&destino, &e);
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(&destino, &enter);
}

void BM_FiltroSoloReenvia(benchmark::State& state) {
  QWidget destino;
  FiltroQueSoloReenvia filtro;
  qApp->installEventFilter(&filtro);
  for (auto _ : state) Rafaga(destino);
  qApp->removeEventFilter(&filtro);
}

void BM_FiltroCunaTeclado(benchmark::State& state) {
  QTemporaryDir cerrojos;
  qputenv("TMPDIR", cerrojos.path().toLocal8Bit());
  LectorOPOS scanner(LectorOPOS::kClaseScanner, [] { return std::unique_ptr<ISerialPort>(); });
  if (scanner.Open(QStringLiteral("teclado")) != CodigosOPOS::kExito ||
      scanner.ClaimDevice(1000) != CodigosOPOS::kExito) {
    state.SkipWithError("the scanner could not be claimed");
    return;
  }
  scanner.setDeviceEnabled(true);
  QWidget destino;
  FiltroCunaTeclado filtro;
  filtro.AgregarLector(&scanner);
  qApp->installEventFilter(&filtro);
  QString dato;
  for (auto _ : state) {
    Rafaga(destino);
    if (!scanner.SiguienteDato(dato) || dato != kCodigo) {
      state.SkipWithError("the scan did not reach the scanner");
      break;
    }
  }
  qApp->removeEventFilter(&filtro);
  scanner.ReleaseDevice();
}

BENCHMARK(BM_FiltroSoloReenvia)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiltroCunaTeclado)->Unit(benchmark::kMicrosecond);

}  // namespace

// The application lives on main's stack and goes before the exit handlers:
// a static one would be destroyed after Qt's own globals (the input devices
// its key events registered) and crash the program at its exit.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argcQt = 1;
  char* argvQt[] = {argv[0], nullptr};
  QApplication app(argcQt, argvQt);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
