// Programming a freshly installed BMC / HKA printer for this system: its
// payment means, the idle text of its customer display, its numbered
// flags, and its data input.
#include <QCoreApplication>
#include <QThread>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"
#include "dialogos/DialogosInstalados.h"
#include "drivers/bmc/ImpresoraBMC.h"
#include "drivers/bmc/TextoBMC.h"
#include "mensajes/ServicioMensajes.h"

namespace {
constexpr int kAnchoMedioPago = 14;
constexpr int kLargoVisorLargo = 50;

struct MedioPago {
  int numero;
  const char* nombre;
};
constexpr MedioPago kMediosPago[] = {{1, "Efectivo"}, {3, "Vueltos(Red.)"},  {5, "Cheque"},
                                     {6, "Pago"},     {9, "Tarj Debito"}, {13, "Tarj Credito"}};

QByteArray DosDigitos(int n) { return QByteArray::number(n).rightJustified(2, '0'); }

qint32 Dialogo(const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
  const auto op = [&](int i) { return i < opciones.size() ? opciones.at(i) : QString(); };
  const auto n = static_cast<qint32>(opciones.size());
  Aplicacion* app = AplicacionActual::get();
  if (app && app->Zel()) return app->Zel()->PromptOpciones(n, predeterminada, titulo, op(0), op(1), op(2), op(3));
  return DialogosInstalados::PromptOpciones(false, n, predeterminada, titulo, op(0), op(1), op(2), op(3));
}
}  // namespace

qint32 ImpresoraBMC::ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 predeterminada) {
  if (elector_) return elector_(titulo, opciones, predeterminada);
  // Nobody is there to choose: nothing is chosen.
  if (ServicioMensajes::desatendido()) return 0;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) return Dialogo(titulo, opciones, predeterminada);
  // The driver runs on the printer's thread; the dialog opens on the window
  // thread, which keeps serving events while the printer's job runs.
  qint32 r = 0;
  QMetaObject::invokeMethod(
      app, [&] { r = Dialogo(titulo, opciones, predeterminada); }, Qt::BlockingQueuedConnection);
  return r;
}

bool ImpresoraBMC::ProgramarFlag(int flag, int valor) {
  const QByteArray f = DosDigitos(flag), v = DosDigitos(valor);
  Traza(QStringLiteral("Programando Flag ") + QString::fromLatin1(f) + QStringLiteral(" a ") + QString::fromLatin1(v));
  return Comando(QByteArrayLiteral("PJ") + f + v);
}

bool ImpresoraBMC::ProgramarMedioPago(int numero, const QString& nombre) {
  return Comando(QByteArrayLiteral("PE") + DosDigitos(numero) +
                 TextoBMC::Bytes(TextoBMC::Ajustar(TextoBMC::Limpiar(nombre), kAnchoMedioPago)));
}

QString ImpresoraBMC::TextoVisor(const QString& texto, int columnas, bool* largo) {
  const QString t = TextoBMC::Limpiar(texto);
  const bool esLargo = t.size() > columnas;
  if (largo) *largo = esLargo;
  if (esLargo) return t.left(kLargoVisorLargo);
  const auto antes = (columnas - t.size()) / 2;
  return (QString(antes, QLatin1Char(' ')) + t).leftJustified(columnas, QLatin1Char(' '));
}

bool ImpresoraBMC::PreconfigurarVelmora(const QString& NCOMP, const QString& NCOME) {
  if (!LeerTasas()) {
    enlace_.Preguntar(QStringLiteral("Error al determinar configuración de impresora"), vb::OKOnly | vb::Exclamation);
    return false;
  }
  if (fabricante_ == 0) return true;
  for (const MedioPago& m : kMediosPago)
    if (!ProgramarMedioPago(m.numero, QString::fromLatin1(m.nombre))) return false;

  bool largo = false;
  const QString visor = TextoVisor(NCOME.isEmpty() ? NCOMP : NCOME, ajustes_.ColumnasDisplay, &largo);
  bool ok = Comando(QByteArrayLiteral("PI") + TextoBMC::Bytes(visor));

  const bool hka = fabricante_ == 1;
  const bool extendida = ajustes_.Modelo == 4 || ajustes_.Modelo == 5;
  if (ok && hka) {
    const QStringList visores{QStringLiteral("Bixolon / HKA112"), QStringLiteral("Aclas"),
                              QStringLiteral("Display conectado en BMC Camel o Spark")};
    const qint32 visorElegido =
        ElegirOpcion(QStringLiteral("Seleccionar tipo o marca de visor de precios"), visores, 1);
    if (visorElegido == 2)
      ok = ProgramarFlag(29, 1);
    else if (visorElegido != 3)
      ok = ProgramarFlag(29, 0);
  }
  if (ok) ok = ProgramarFlag(18, 1);
  if (hka) {
    if (ok) ok = ProgramarFlag(19, largo ? 0 : 1);
    if (ok) ok = ProgramarFlag(1, 0);
    if (ok) {
      const QStringList vueltos{QStringLiteral("El vuelto SIEMPRE se da en efectivo"),
                                QStringLiteral("El vuelto NO SIEMPRE es en efectivo")};
      const qint32 vuelto = ElegirOpcion(QStringLiteral("Seleccionar la manera de dar vuelto o cambio"), vueltos, 1);
      ok = ProgramarFlag(14, vuelto == 2 ? 3 : 1);
    }
    if (ok) ok = extendida ? ProgramarFlag(9, 0) : ProgramarFlag(20, 0);
    if (ok) ok = ProgramarFlag(21, 0);
    if (ok) ok = extendida ? ProgramarFlag(41, 0) : ProgramarFlag(22, 0);
    if (ok) ok = ProgramarFlag(23, 1);
    if (ok) ok = ProgramarFlag(24, 0);
    if (ok) ok = ProgramarFlag(28, 0);
    if (ok) ok = ProgramarFlag(31, 0);
    if (ok && extendida) ok = ProgramarFlag(36, 10);
  }
  return ok;
}

bool ImpresoraBMC::PreConfigurarEntrada(QString& salidaObtenida) {
  const QStringList opciones{QStringLiteral("Entrada RS232 (PC)"), QStringLiteral("Entrada USB Tipo B")};
  const qint32 elegida = ElegirOpcion(QStringLiteral("Selección de entrada de datos"), opciones, 1);
  if (elegida < 1 || elegida > opciones.size()) return false;
  salidaObtenida = opciones.at(elegida - 1);
  const bool ok = ProgramarFlag(48, elegida - 1);
  if (ok)
    enlace_.Preguntar(QStringLiteral("Programación de Entrada\n\nLa programación de la impresora se envió con éxito\n\n"
                                     "ATENCION: Para cerciorarse que los cambios hayan hecho efecto debe apagar y "
                                     "encender la impresora utilizando el switch principal en la parte posterior de "
                                     "la misma"),
                      vb::OKOnly | vb::Information);
  return ok;
}
