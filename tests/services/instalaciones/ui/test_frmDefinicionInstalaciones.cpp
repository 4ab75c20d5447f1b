// The templates card driven as a user drives it, on each engine: a category
// typed and saved (stored trimmed, listed with its mode), an article added
// to it and taken out again after the question, the category removed with
// its articles; a refused item; a card opened read-only whose candidate and
// category actions write nothing; and the listing, which says it is not
// available.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "../PruebaInstalaciones.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "catalogo/ui/frmDefinicionInstalaciones.h"
#include "nucleo/Core.h"

namespace {

class SeguridadCard : public ServiciosSeguridad {
 public:
  QSet<qint32> permitidos{frmDefinicionInstalaciones::kPermiso};
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permitidos.contains(permiso);
  }
};

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class FichaInstalaciones : public PruebaInstalaciones {
 protected:
  void SetUp() override {
    PruebaInstalaciones::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    Core::EstablecerAplicacion(&estacion_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaInstalaciones::TearDown();
  }
  // The card over `codigo`; `edicion` false narrows it to looking, as an
  // opener without the right does.
  std::unique_ptr<frmDefinicionInstalaciones> abrir(const QString& codigo, bool edicion = true) {
    auto f = std::make_unique<frmDefinicionInstalaciones>();
    EXPECT_TRUE(f->PermisoOK());
    if (!edicion) f->PermitirEdicion(false);
    f->EstablecerSelectorCandidato([this](QWidget*, QString& item) {
      ++busquedas_;
      item = elegir_;
      return !item.isEmpty();
    });
    f->LlenarCodigo();
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigo()->setFocus();
    f->cmbCodigo()->setEditText(codigo);
    QTest::keyClick(f->cmbCodigo(), Qt::Key_Return);
    return f;
  }
  static void pulsar(QTreeWidget* lista, int fila) {
    QTreeWidgetItem* i = lista->topLevelItem(fila);
    ASSERT_NE(i, nullptr);
    lista->setCurrentItem(i);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(i).center());
  }
  static QStringList textos(QTreeWidget* lista) {
    QStringList r;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QStringList c;
      for (int k = 0; k < lista->columnCount(); ++k) c << lista->topLevelItem(i)->text(k);
      r << c.join(u'|');
    }
    return r;
  }

  SeguridadCard seguridad_;
  CompaniaDEF compania_;
  QString elegir_;
  int busquedas_ = 0;
};

TEST_P(FichaInstalaciones, UnaCategoriaConSusArticulosSeGuardaYSeQuitaEntera) {
  auto f = abrir("cocina");
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->windowTitle(), "Servicios Compuestos Personalizables");
  EXPECT_EQ(f->txtDescripcion()->text(), "ITEM COCINA");
  EXPECT_TRUE(f->pbPanelIngresar()->isVisible());
  EXPECT_FALSE(f->pbItem()->isVisible());
  EXPECT_EQ(f->lblEdicion()->text(), QString::fromUtf8("Agregar Nueva Categoría:"));
  EXPECT_TRUE(f->chkRequerido()->isChecked());
  EXPECT_TRUE(f->chkPresupuesto()->isChecked());

  // An empty label is refused and nothing is written.
  QTest::mouseClick(f->bModificar(), Qt::LeftButton);
  EXPECT_TRUE(plantilla().isEmpty());

  f->txtEtiqueta()->setText("  Tope de cocina  ");
  QTest::mouseClick(f->OpModoCantidad(2), Qt::LeftButton);
  f->chkRequerido()->setChecked(false);
  QTest::mouseClick(f->bModificar(), Qt::LeftButton);
  EXPECT_EQ(plantilla(), QStringList({"COCINA|1|Tope de cocina|0|2|1|1"}));
  EXPECT_EQ(textos(f->lvCat()), QStringList({"1|Tope de cocina|AncX2|Si"}));
  // The edit area is ready for another, the mode kept, the buttons hidden.
  EXPECT_TRUE(f->txtEtiqueta()->text().isEmpty());
  EXPECT_EQ(f->OrdenSeleccionado(), -1);
  EXPECT_EQ(f->ModalidadSeleccionada(), 2);
  EXPECT_FALSE(f->pbItem()->isVisible());

  pulsar(f->lvCat(), 0);
  EXPECT_EQ(f->OrdenSeleccionado(), 1);
  EXPECT_EQ(f->lblEdicion()->text(), QString::fromUtf8("Modificar categoría seleccionada:"));
  EXPECT_EQ(f->txtEtiqueta()->text(), "Tope de cocina");
  ASSERT_TRUE(f->pbItem()->isVisible());
  elegir_ = "TOPE1";
  QTest::mouseClick(f->bAgregarItem(), Qt::LeftButton);
  elegir_ = "OCULTO";
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bAgregarItem(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, TextoRechazoInstalacion(RechazoInstalacion::CandidatoNoValido));
  EXPECT_EQ(candidatos(1), QStringList({"TOPE1"}));
  EXPECT_EQ(textos(f->lvDetalleCategoria()), QStringList({"TOPE1|ITEM TOPE1"}));

  // Taking it out asks first; No keeps it.
  pulsar(f->lvDetalleCategoria(), 0);
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bQuitarItem(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("¿Seguro desea quitar este Item: TOPE1 de la lista?"));
  EXPECT_EQ(candidatos(1), QStringList({"TOPE1"}));

  // The category goes with its article, after the question.
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bQuitar(), Qt::LeftButton);
  EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8("Seguro desea quitar esta categoría: Tope de cocina"));
  EXPECT_EQ(mensajes_.ultima().estilo & vb::DefaultButton2, vb::DefaultButton2);
  EXPECT_TRUE(plantilla().isEmpty());
  EXPECT_EQ(f->lvCat()->topLevelItemCount(), 0);
  EXPECT_EQ(f->lvDetalleCategoria()->topLevelItemCount(), 0);
  EXPECT_EQ(f->OrdenSeleccionado(), -1);
  EXPECT_FALSE(f->pbItem()->isVisible());
  // No candidate may be written for the number the template no longer has.
  const int antes = busquedas_;
  elegir_ = "TOPE2";
  f->AgregarCandidato();
  EXPECT_EQ(busquedas_, antes);
  EXPECT_TRUE(plantilla().isEmpty());
}

TEST_P(FichaInstalaciones, UnItemQueNoEsServicioSeRechazaConSuMensaje) {
  mensajes_.responder(vb::OK).responder(vb::OK);
  auto f = abrir("ARTICULO");
  EXPECT_FALSE(f->CampoMostrar());
  ASSERT_GE(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, "Este Item no es un servicio. Favor selecione un servicio");
}

TEST_P(FichaInstalaciones, SoloLecturaNoEscribeNiConLosBotonesNiSinEllos) {
  categoria(1, "Tope");
  candidato(1, "TOPE1");
  const QStringList antes = plantilla();
  auto f = abrir("COCINA", false);
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_FALSE(f->pbPanelIngresar()->isVisible());
  pulsar(f->lvCat(), 0);
  EXPECT_EQ(textos(f->lvDetalleCategoria()), QStringList({"TOPE1|ITEM TOPE1"}));
  // The candidate buttons stay hidden on a card that only looks ...
  EXPECT_FALSE(f->pbItem()->isVisible());
  // ... and every action refuses even when reached another way.
  elegir_ = "TOPE2";
  f->lvDetalleCategoria()->setCurrentItem(f->lvDetalleCategoria()->topLevelItem(0));
  for (int i = 0; i < 5; ++i) mensajes_.responder(vb::Yes);
  f->AgregarCandidato();
  f->QuitarCandidato();
  f->txtEtiqueta()->setText("Cambio");
  f->GuardarCategoria();
  f->QuitarCategoria();
  EXPECT_EQ(busquedas_, 0);
  EXPECT_EQ(plantilla(), antes);
  for (const MensajesGuionados::Pregunta& p : mensajes_.preguntas())
    EXPECT_EQ(p.texto, TextoRechazoInstalacion(RechazoInstalacion::SinEdicion));
}

TEST_P(FichaInstalaciones, ElListadoDiceQueNoEstaDisponible) {
  auto f = abrir("COCINA");
  ASSERT_TRUE(f->bEmitir()->isVisible());
  mensajes_.responder(vb::OK);
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto,
            QString::fromUtf8("El reporte \"Servicios - Plantillas de Instalaciones\" no está disponible en esta "
                              "instalación."));
}

VELMORA_EN_CADA_MOTOR(FichaInstalaciones);

}  // namespace
