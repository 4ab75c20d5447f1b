/*
 * Exercises the service filter dialog frmQryServicio with a fake list loader in place of a
 * database. The loader records each query it is asked for, so the tests can check both what is
 * loaded and when. Pedir runs the dialog modally and hands back three results by reference, the
 * descriptor, the SQL condition and the flag for the date option, all left alone unless the user
 * accepts. Presets, focus movement and the links between controls are checked on the widgets
 * themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "MensajesGuionados.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/ui/frmQryServicio.h"
#include "mensajes/ServicioMensajes.h"

namespace {

using F = FiltroServicios;

class QryServicio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Answers by a word in the query text: staff gives a name with a quote, roles give an empty
    // list, and any other query gives two entries. The Personal test comes first, so it wins if a
    // query holds both words.
    cargar = [this](const QString& consulta) {
      consultas << consulta;
      if (consulta.contains(QLatin1String("Personal"))) return QStringList{"O'NEIL", "P1"};
      if (consulta.contains(QLatin1String("RolesServicio"))) return QStringList{};
      return QStringList{"A1", "A2"};
    };
    p.desde = QDate(2026, 3, 5);
    p.hasta = QDate(2026, 3, 5);
  }
  // Runs Pedir with what the test does once the window is up.
  bool pedir(std::function<void(frmQryServicio&)> accion) {
    // Queued before the modal loop starts and run inside it. The action must end by closing the
    // window, or Pedir keeps waiting.
    QTimer::singleShot(0, [accion] {
      auto* f = qobject_cast<frmQryServicio*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      accion(*f);
    });
    return frmQryServicio::Pedir(sql, cargar, p, descriptor, cadena, filtroCuotas);
  }
  clsSQLSyntaxEngine sql{esSQL_SQLite};
  QStringList consultas;
  frmQryServicio::CargadorLista cargar;
  frmQryServicio::Parametros p;
  MensajesGuionados mensajes;
  // Marker values, so that a test can tell results left untouched from results that were written
  // as empty.
  QString descriptor = QStringLiteral("sin tocar");
  QString cadena = QStringLiteral("sin tocar");
  bool filtroCuotas = false;
};

TEST_F(QryServicio, AbreConTodosYSoloOrdenesAbiertas) {
  frmQryServicio f(sql, cargar);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Opciones de Reporte"));
  // Only four lists are read on opening; the services list waits until its combo is used.
  EXPECT_EQ(consultas.size(), 4);
  EXPECT_TRUE(consultas.contains(QStringLiteral("SELECT idRol FROM RolesServicio WHERE Activo = 1")));
  EXPECT_EQ(f.C(F::kServidor)->count(), 3);
  EXPECT_EQ(f.C(F::kServidor)->itemText(0), QStringLiteral("(Todos)"));
  // A list that came back empty shows only "(Todos)".
  EXPECT_EQ(f.C(F::kRol)->count(), 1);
  for (int i = 0; i < F::kNumeroCombos; ++i) EXPECT_EQ(f.C(i)->currentIndex(), i == F::kAbierta ? 1 : 0) << i;
  EXPECT_TRUE(f.OpFiltroFecha(0)->isChecked());
}

TEST_F(QryServicio, LosServiciosSeCarganUnaVezAlUsarSuLista) {
  frmQryServicio f(sql, cargar);
  const QString consulta = QStringLiteral("SELECT idItem FROM Items WHERE TipoItem = 2");
  EXPECT_FALSE(consultas.contains(consulta));
  EXPECT_EQ(f.C(F::kItem)->count(), 1);
  f.show();
  // Loading is triggered by focus reaching the combo, so the form has to be shown and active
  // first.
  QApplication::setActiveWindow(&f);
  f.C(F::kItem)->setFocus();
  EXPECT_TRUE(f.ServiciosCargados());
  f.C(F::kServidor)->setFocus();
  f.C(F::kItem)->setFocus();
  EXPECT_EQ(consultas.count(consulta), 1);
  EXPECT_EQ(f.C(F::kItem)->count(), 3);
  EXPECT_EQ(f.C(F::kItem)->currentIndex(), 0);
}

TEST_F(QryServicio, AceptarDevuelveLasTresRespuestas) {
  EXPECT_TRUE(pedir([](frmQryServicio& f) {
    f.C(F::kServidor)->setCurrentIndex(1);
    f.bAceptar()->click();
  }));
  EXPECT_TRUE(filtroCuotas);
  EXPECT_TRUE(cadena.contains(QStringLiteral("P.idPersonal = 'O''NEIL'")));
  EXPECT_TRUE(cadena.contains(QStringLiteral("O.Abierto = 1")));
  EXPECT_EQ(descriptor, QStringLiteral("Filtrado según fecha de factura o recibo\r\nServidor: O'NEIL, Servicios Abiertos"));
}

// The staff activity report: accepted as proposed, with the mouse, the
// filter keeps no order out for not being open; chosen by hand, "Si" still
// narrows it.
TEST_F(QryServicio, LaActividadDelPersonalPropuestaNoDejaFueraLasOrdenesNoAbiertas) {
  // The preset stays in p for both passes, and each pass opens a new window, so the choice made in
  // one does not carry over to the other.
  p.preset = QStringLiteral("actividadpersonal");
  for (const bool soloAbiertas : {false, true}) {
    SCOPED_TRACE(soloAbiertas ? "open ones chosen" : "as proposed");
    EXPECT_TRUE(pedir([soloAbiertas](frmQryServicio& f) {
      EXPECT_EQ(f.C(F::kAbierta)->currentText(), QStringLiteral("Todos"));
      if (soloAbiertas) f.C(F::kAbierta)->setCurrentIndex(1);
      QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    }));
    EXPECT_EQ(cadena.contains(QStringLiteral("O.Abierto")), soloAbiertas) << cadena.toStdString();
    EXPECT_TRUE(cadena.contains(QStringLiteral("OC.idVenta IS NOT NULL")));
    EXPECT_EQ(descriptor.contains(QStringLiteral("Servicios Abiertos")), soloAbiertas);
  }
}

TEST_F(QryServicio, CancelarYCerrarNoTocanNada) {
  const std::function<void(frmQryServicio&)> salidas[] = {
      [](frmQryServicio& f) { f.bCancelar()->click(); },
      [](frmQryServicio& f) { f.close(); },
      [](frmQryServicio& f) { QTest::keyClick(&f, Qt::Key_Escape); },
  };
  for (const auto& salida : salidas) {
    // Reset on each pass because the flag is an output shared by the three ways out: button,
    // window close and Escape.
    filtroCuotas = false;
    EXPECT_FALSE(pedir(salida));
    EXPECT_EQ(cadena, QStringLiteral("sin tocar"));
    EXPECT_EQ(descriptor, QStringLiteral("sin tocar"));
    EXPECT_FALSE(filtroCuotas);
  }
}

TEST_F(QryServicio, DesatendidoNoCreaVentana) {
  ServicioMensajes::establecerDesatendido(true);
  bool huboVentana = false;
  QTimer::singleShot(0, [&] { huboVentana = QApplication::activeModalWidget() != nullptr; });
  const bool r = frmQryServicio::Pedir(sql, cargar, p, descriptor, cadena, filtroCuotas);
  ServicioMensajes::establecerDesatendido(false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(r);
  EXPECT_FALSE(huboVentana);
  // Unattended mode has to return before the form is built, since building it would already run
  // the list queries.
  EXPECT_TRUE(consultas.isEmpty());
  EXPECT_EQ(cadena, QStringLiteral("sin tocar"));
}

TEST_F(QryServicio, LosPresetsDeshabilitanSusControles) {
  // Expected state of the controls after a preset; combos not listed in deshabilitados must stay
  // enabled.
  struct Caso {
    const char* preset;
    QList<int> deshabilitados;
    bool fechas;
    int cuotas;
    int abierta;  // "Orden Abierta:" as proposed: 0 "Todos", 1 "Si"
  };
  // The leading space and capitals in the second row require the preset name to be matched
  // regardless of both. The third preset greys nothing and only proposes values that the user may
  // change.
  const Caso casos[] = {
      {"serviciosfacturados", {F::kAbierta, F::kCerrada, F::kOrdenFacturada, F::kComisiones, F::kCuotas}, false,
       F::kFacturadas, 0},
      {" RelacionInsumos", {F::kComisiones, F::kCuotas}, false, F::kTodasCuotas, 1},
      {"actividadpersonal", {}, true, F::kFacturadas, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.preset);
    frmQryServicio f(sql, cargar);
    p.preset = QString::fromUtf8(c.preset);
    f.Preparar(p);
    // Goes through every combo, so a control greyed by mistake is caught as well as one left
    // enabled. The label must follow its combo.
    for (int i = 0; i < F::kNumeroCombos; ++i) {
      EXPECT_EQ(f.C(i)->isEnabled(), !c.deshabilitados.contains(i)) << i;
      EXPECT_EQ(f.Etiqueta(i)->isEnabled(), !c.deshabilitados.contains(i)) << i;
    }
    EXPECT_EQ(f.OpFiltroFecha(0)->isEnabled(), c.fechas);
    EXPECT_EQ(f.OpFiltroFecha(1)->isEnabled(), c.fechas);
    EXPECT_EQ(f.C(F::kCuotas)->currentIndex(), c.cuotas);
    EXPECT_EQ(f.C(F::kAbierta)->currentIndex(), c.abierta);
    // What the dialog hands back is what it shows.
    EXPECT_EQ(f.Seleccion().posicion[F::kAbierta], c.abierta);
  }
}

TEST_F(QryServicio, RelacionInsumosFiltraPorLaOrdenPeroInformaLaOpcion) {
  p.preset = QStringLiteral("relacioninsumos");
  EXPECT_TRUE(pedir([](frmQryServicio& f) { f.bAceptar()->click(); }));
  // The flag reports the date option shown on screen, while the condition is built on the creation
  // date; the two are separate results and may differ.
  EXPECT_TRUE(filtroCuotas);
  EXPECT_TRUE(cadena.contains(QStringLiteral("O.FechaCreacion>=")));
  EXPECT_FALSE(cadena.contains(QStringLiteral("MC.Fecha")));
}

TEST_F(QryServicio, CuotasSinAbonarYOpcionDeFechaSeArrastran) {
  frmQryServicio f(sql, cargar);
  // Orders with neither payment nor invoice have no sale or receipt date to filter on, so this
  // choice moves the date option to the order's own date. Going back to the first option drops the
  // choice, which keeps the pair consistent in both directions.
  f.C(F::kCuotas)->setCurrentIndex(F::kSinAbonarNiFacturar);
  EXPECT_TRUE(f.OpFiltroFecha(1)->isChecked());
  EXPECT_FALSE(f.FiltroFechaCampoCuotas());
  f.OpFiltroFecha(0)->setChecked(true);
  EXPECT_EQ(f.C(F::kCuotas)->currentIndex(), F::kTodasCuotas);
}

TEST_F(QryServicio, EnterPasaAlSiguienteYEnElDepartamentoAcepta) {
  EXPECT_TRUE(pedir([](frmQryServicio& f) {
    QApplication::setActiveWindow(&f);
    f.C(F::kServidor)->setFocus();
    QTest::keyClick(f.C(F::kServidor), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.C(F::kRol));
    QTest::keyClick(f.C(F::kRol), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.C(F::kComisiones));
    EXPECT_TRUE(f.isVisible());
    f.C(F::kDepartamento)->setFocus();
    // On the department combo Enter accepts instead of moving on. This is what closes the window
    // and makes pedir return true.
    QTest::keyClick(f.C(F::kDepartamento), Qt::Key_Return);
  }));
}

}  // namespace
