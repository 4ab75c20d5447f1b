// The touch search entry: without the touch window it says so; with one it
// returns what the window chose and leaves the caller's second value alone
// when nothing was chosen.
#include <gtest/gtest.h>

#include <QObject>

#include "ImpresionQt.h"
#include "MensajesGuionados.h"
#include "busqueda/ServiciosBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "ServicioPrestado.h"

namespace {

// A window that shows nothing. The caller of CrearVentana owns it and may destroy it before the
// test looks, so it writes the mode and the owner through pointers into the service that made it.
// Both pointers must be set before ModoBusquedaTouch or Mostrar runs, as neither checks for null.
struct VentanaTouchGuionada : IVentanaBusquedaTouch {
  QString elegido;
  QString secundario;
  qint16* modo = nullptr;
  QObject** dueno = nullptr;
  void ModoBusquedaTouch(qint16 m) override { *modo = m; }
  void Mostrar(QObject* d) override { *dueno = d; }
  QString ElementoSeleccionado() const override { return elegido; }
  QString ElementoSecundarioSeleccionado() const override { return secundario; }
};

struct TouchGuionado : ServiciosBusquedaTouch {
  TouchGuionado() { PrestarServicio<ServiciosBusquedaTouch>(this); }
  ~TouchGuionado() override { RegistroServicios::Retirar<ServiciosBusquedaTouch>(); }
  // The answers are copied into the window here, so a test has to set elegido and secundario
  // before it starts the search.
  std::unique_ptr<IVentanaBusquedaTouch> CrearVentana() override {
    auto v = std::make_unique<VentanaTouchGuionada>();
    v->elegido = elegido;
    v->secundario = secundario;
    v->modo = &modo;
    v->dueno = &dueno;
    return v;
  }
  QString elegido;
  QString secundario;
  // Stays at -1 until a window is told its mode, which lets a test prove that none was.
  qint16 modo = -1;
  QObject* dueno = nullptr;
};

// No touch service is lent here. The chosen value is emptied even though the search fails, so an
// old "ANTERIOR" cannot pass for a choice, while the second value keeps what the caller had.
TEST(BusquedaTouch, SinVentanaTactilSeDiceQueNoEstaDisponible) {
  MensajesGuionados mensajes;
  QString elegido = QStringLiteral("ANTERIOR");
  QString secundario = QStringLiteral("DEL LLAMADOR");
  EXPECT_FALSE(basBusquedaTouch::BusquedaTouch(elegido, IVentanaBusquedaTouch::kClientes, nullptr, secundario));
  EXPECT_EQ(elegido, QString());
  EXPECT_EQ(secundario, QStringLiteral("DEL LLAMADOR"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("La búsqueda táctil no está disponible en esta instalación."));
}

TEST(BusquedaTouch, DevuelveLoQueLaVentanaEligio) {
  MensajesGuionados mensajes;
  TouchGuionado touch;
  QObject dueno;
  const struct {
    qint32 modo;
    const char* elegido;
    const char* secundario;
    bool resultado;
    const char* secundarioFinal;
  } casos[] = {
      {IVentanaBusquedaTouch::kItems, "I0001", "", true, ""},  // items give no second value
      {IVentanaBusquedaTouch::kClientesYSucursales, "C1", "SUC2", true, "SUC2"},
      {IVentanaBusquedaTouch::kProveedores, "", "IGNORADO", false, "DEL LLAMADOR"},  // cancelled
  };
  // Success depends on the first value alone. In the cancelled case the window offers "IGNORADO"
  // but chose nothing, so the result is false, elegido goes from "ANTERIOR" to empty and
  // secundario stays "DEL LLAMADOR". For items something was chosen, so the empty second value
  // does replace the caller's.
  for (const auto& c : casos) {
    touch.elegido = QString::fromLatin1(c.elegido);
    touch.secundario = QString::fromLatin1(c.secundario);
    QString elegido = QStringLiteral("ANTERIOR");
    QString secundario = QStringLiteral("DEL LLAMADOR");
    EXPECT_EQ(basBusquedaTouch::BusquedaTouch(elegido, c.modo, &dueno, secundario), c.resultado) << c.modo;
    EXPECT_EQ(touch.modo, c.modo);
    EXPECT_EQ(touch.dueno, &dueno);
    EXPECT_EQ(elegido, QString::fromLatin1(c.elegido));
    EXPECT_EQ(secundario, QString::fromLatin1(c.secundarioFinal)) << c.modo;
  }
  // A mode no window takes is refused without a window.
  touch.modo = -1;
  QString elegido, secundario;
  // 70000 does not fit the qint16 a window takes: narrowed, it would wrap to 4464 (70000 - 65536)
  // and look like an ordinary number. The refusal is silent, as the empty message list below shows
  // for this call and for the cancelled search above.
  EXPECT_FALSE(basBusquedaTouch::BusquedaTouch(elegido, 70000, nullptr, secundario));
  EXPECT_EQ(touch.modo, -1);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

}  // namespace
