// Every card the program registers fits the smallest screen it supports,
// 1366x768, both while it waits for a code and with a new record's fields
// shown: a long card scrolls instead of growing past the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <memory>

#include "PruebaCatalogo.h"
#include "cambios/UsuarioActual.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "fichas/FabricaFichas.h"
#include "fichas/NumeroFicha.h"
#include "fichas/ui/FichaRegistro.h"
#include "nucleo/Core.h"
#include "seguridad/ui/RegistroFichasSeguridad.h"
#include "tablas/ui/RegistroFichasTipo2.h"
#include "ui/RegistroCatalogo.h"

namespace {

// Walks through the range of card numbers, creates each registered card and measures its window
// twice against this size, first empty and then with a new record loaded. The cards come from the
// static FabricaFichas, which SetUp fills after the rights, the user and the database are set, and
// which TearDown empties again.
const QSize kPantalla(1366, 768);

class TamanoFichas : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every number from 0 to 39999 is granted, so that a card asking for one of them is not held
    // back for want of a right.
    for (qint32 p = 0; p < 40000; ++p) seguridad_.permisos.insert(p);
    UsuarioActual::establecer(QStringLiteral("DEF"));
    Core::EstablecerAplicacion(&db_, nullptr);
    RegistrarFichasSeguridad();
    RegistrarFichasTipo2();
    RegistrarCatalogo();
  }
  void TearDown() override {
    // The registrations are static and would otherwise outlive the test.
    FabricaFichas::QuitarTodas();
    Core::EstablecerAplicacion(nullptr, nullptr);
    UsuarioActual::establecer(QString());
    PruebaCatalogo::TearDown();
  }

  // What of the window's sizes does not fit, as "sizeHint 1400x500".
  static QStringList fueraDePantalla(const QWidget& w) {
    QStringList out;
    // The minimum sizes and the hint are measured too, because a window may have a size that fits
    // and still ask for more.
    for (const auto& [nombre, t] : {std::pair{"minimumSizeHint", w.minimumSizeHint()},
                                    std::pair{"minimumSize", w.minimumSize()}, std::pair{"sizeHint", w.sizeHint()},
                                    std::pair{"size", w.size()}})
      if (t.width() > kPantalla.width() || t.height() > kPantalla.height())
        out << QStringLiteral("%1 %2x%3").arg(QLatin1String(nombre)).arg(t.width()).arg(t.height());
    return out;
  }
};

TEST_P(TamanoFichas, CadaFichaRegistradaCabeEnLaPantalla) {
  int creadas = 0;
  for (qint32 n = NumeroFicha::kPrimera; n <= NumeroFicha::kUltima; ++n) {
    if (!FabricaFichas::Registrada(n)) continue;
    std::unique_ptr<FichaRegistro> f(FabricaFichas::CrearFormFicha(n, 0));
    // A registered number may yield no card; it is passed over and not counted.
    if (!f) continue;
    ++creadas;
    f->LlenarCodigo();
    f->show();
    // Pending layout and resize events must run before the sizes mean anything.
    QApplication::processEvents();
    EXPECT_TRUE(fueraDePantalla(*f).isEmpty())
        << "ficha " << n << " sin registro: " << fueraDePantalla(*f).join(QStringLiteral(", ")).toStdString();
    // A new record shows every field.
    if (QComboBox* codigo = f->findChild<QComboBox*>(QStringLiteral("cmbCodigo"))) codigo->setEditText(QStringLiteral("NUEVA1"));
    ArgumentosLlenarForm a;
    a.id = QStringLiteral("NUEVA1");
    // The record is loaded as an addition with error notices off, so that no stored row is needed.
    a.vAgregar = true;
    a.AvisarError = false;
    f->Local_LlenarForm(a);
    QApplication::processEvents();
    EXPECT_TRUE(fueraDePantalla(*f).isEmpty())
        << "ficha " << n << " con un registro nuevo: " << fueraDePantalla(*f).join(QStringLiteral(", ")).toStdString();
    f->close();
  }
  // Without this the test would pass with nothing measured if no card could be created.
  EXPECT_GT(creadas, 0);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(TamanoFichas);
