// The full customer card driven as a user drives it, on each engine: a new
// customer typed in the code box, filled and saved, then shown again; the
// refusals that write nothing (a pasted number, a delete of "DEF" or of a
// customer in use); what a stored row's NULLs show; what a user who may
// only look can touch; the contract look-up key.
#include <gtest/gtest.h>

#include <QStatusBar>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include "../PruebaFichaClientes.h"
#include "fichas/FabricaFichas.h"
#include "ficha/ui/RegistroFichaClientesCompleta.h"
#include "ficha/ui/frmClientes.h"
#include "ui/FichaClientesCompleta.h"
#include "ui/RegistroFichasClientes.h"
#include "ServiciosFichas.h"
#include "ServiciosTags.h"
#include "IdentificacionesDePaises.h"
#include "identity/FabricaIdentidadFiscal.h"

#include <algorithm>
#include <iterator>

namespace {

// The tag services as the card uses them: what it asks to show and when it
// opens the editor.
class TagsDePrueba : public ServiciosTags {
 public:
  QStringList editados;
  QString TextoTags(const QString& clave, const QString& campo, const QString& tabla, int maximo,
                    const QString& sinTags, bool) override {
    return clave + u'|' + campo + u'|' + tabla + u'|' + QString::number(maximo) + u'|' + sinTags;
  }
  void EditarTags(const QString& clave, const QString& campo, const QString& tabla, QWidget*, bool, const QString&,
                  const QString&, bool) override {
    editados << clave + u'|' + campo + u'|' + tabla;
  }
};

// The branches card as the card opens it: the request is kept, and what a
// user changes there is written to the database.
class FichasDePrueba : public ServiciosFichas {
 public:
  std::function<void()> alAbrir;
  std::vector<PeticionFicha> peticiones;
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    peticiones.push_back(p);
    if (alAbrir) alAbrir();
    return true;
  }
};

class FichaClientesPrueba : public PruebaFichaClientes {
 protected:
  void teclear(frmClientes& f, const QString& codigo) {
    f.show();
    ASSERT_TRUE(f.LlenarCodigo());
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  void abrirNuevo(frmClientes& f, const QString& codigo) {
    mensajes_.responder(vb::Yes);
    teclear(f, codigo);
    ASSERT_TRUE(f.CampoMostrar());
    ASSERT_TRUE(f.Agregar());
  }
  void abrir(frmClientes& f, const QString& codigo) {
    teclear(f, codigo);
    ASSERT_TRUE(f.CampoMostrar());
    ASSERT_FALSE(f.Agregar());
  }
  void guardar(frmClientes& f) {
    mensajes_.limpiar();
    QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  }
};

TEST_P(FichaClientesPrueba, UnClienteNuevoSeGuardaYSeVuelveAMostrar) {
  listaPrecios(QStringLiteral("MAYOR"), false);
  frmClientes f;
  // A typed tax id fills the tax-id box, its person and type, and its code
  // form becomes the code.
  abrirNuevo(f, QStringLiteral("j-12345678"));
  EXPECT_EQ(f.CodigoActual(), QStringLiteral("J12345678"));
  EXPECT_EQ(f.txtRIF()->text(), QStringLiteral("J-12345678"));
  EXPECT_EQ(f.cmbPersoneriaCliente()->currentIndex(), 1);
  EXPECT_EQ(f.cmbTipoCliente()->currentIndex(), 1);
  EXPECT_EQ(f.cmbTipoCliente()->count(), 4);
  EXPECT_TRUE(f.chkActivo()->isChecked());
  EXPECT_EQ(f.cmbListaPreferida()->currentText(), frmClientes::kNinguna);
  EXPECT_EQ(f.cmbGrupoCliente()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f.cmbEsquemaRetencion()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f.cmbZonas()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f.dtFechaInicio()->date(), QDate::currentDate());
  EXPECT_EQ(f.txtDiasCredito()->text(), QStringLiteral("0"));
  // Every page the registry enables is reachable.
  EXPECT_EQ(f.Tab1()->count(), 4);
  EXPECT_FALSE(f.bSedes()->isEnabled());

  f.txtDescripcion()->setText(QStringLiteral("inversiones oriente"));
  f.txtRepresentante()->setText(QStringLiteral("  MARÍA pérez"));
  f.txtDiasCredito()->setText(QStringLiteral("30"));
  f.txtP3N(0)->setText(QStringLiteral("15"));
  f.cmbTipoCliente()->setCurrentIndex(2);
  f.cmbVendedor()->setCurrentText(QStringLiteral("ANA"));
  f.cmbZonas()->setCurrentText(QStringLiteral("ESTE"));
  f.chkActivo()->setChecked(false);
  guardar(f);
  ASSERT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_FALSE(f.CampoMostrar());
  // The count is the stored customers', the new one among them.
  ASSERT_NE(f.lblRegistros(), nullptr);
  EXPECT_EQ(f.lblRegistros()->text(),
            QStringLiteral("Registros: %1").arg(valor(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt()));
  EXPECT_NE(f.lblRegistros()->text(), QStringLiteral("Registros: 0"));

  const QString c = QStringLiteral("J12345678");
  EXPECT_EQ(columna(QStringLiteral("Descripcion"), c).toString(), QStringLiteral("INVERSIONES ORIENTE"));
  EXPECT_EQ(columna(QStringLiteral("Representante"), c).toString(), QStringLiteral("María Pérez"));
  EXPECT_EQ(columna(QStringLiteral("DiasCredito"), c).toInt(), 30);
  EXPECT_EQ(columna(QStringLiteral("p3FechaCorte"), c).toInt(), 15);
  EXPECT_EQ(columna(QStringLiteral("TipoCliente"), c).toInt(), 2);
  EXPECT_EQ(columna(QStringLiteral("PersoneriaCliente"), c).toInt(), 1);
  EXPECT_EQ(columna(QStringLiteral("VendedorPredeterminado"), c).toString(), QStringLiteral("ANA"));
  EXPECT_EQ(columna(QStringLiteral("idZona"), c).toString(), QStringLiteral("ESTE"));
  EXPECT_EQ(columna(QStringLiteral("Activo"), c).toInt(), 0);
  EXPECT_TRUE(columna(QStringLiteral("b2bLista1"), c).isNull());
  for (const char* t : {"Direccion", "Telefonos", "Fax", "Observaciones", "email", "PersonaContacto"})
    EXPECT_TRUE(columna(QString::fromLatin1(t), c).isNull()) << t;
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'J12345678' AND idSede = 'DEF'")), 1);

  // Shown again: the exporter type, the cleared "Cliente Activo"; a
  // preferred list chosen now is stored by its code; saved again, the
  // customer stays inactive.
  abrir(f, c);
  EXPECT_EQ(f.cmbTipoCliente()->currentText(), QStringLiteral("Exportador"));
  EXPECT_FALSE(f.chkActivo()->isChecked());
  EXPECT_EQ(f.cmbVendedor()->currentText(), QStringLiteral("ANA"));
  EXPECT_TRUE(f.bSedes()->isEnabled());
  f.cmbListaPreferida()->setCurrentText(QStringLiteral("MAYOR"));
  f.cmbTipoCliente()->setCurrentIndex(3);
  guardar(f);
  ASSERT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(columna(QStringLiteral("b2bLista1"), c).toString(), QStringLiteral("MAYOR"));
  EXPECT_EQ(columna(QStringLiteral("TipoCliente"), c).toInt(), 3);
  EXPECT_EQ(columna(QStringLiteral("Activo"), c).toInt(), 0);
  abrir(f, c);
  EXPECT_EQ(f.cmbTipoCliente()->currentText(), QStringLiteral("Exento"));
  f.cmbListaPreferida()->setCurrentIndex(0);
  guardar(f);
  EXPECT_TRUE(columna(QStringLiteral("b2bLista1"), c).isNull());
}

// A tax id the rewrite would cut (one the identity does not accept) is told
// and stays in the box as typed, to be corrected; a good one is rewritten
// without a word.
// The counter has its own panel: it shows the stored customers as soon as
// the card opens and while a customer is shown, whatever help the focused
// box writes beside it.
TEST_P(FichaClientesPrueba, ElContadorMuestraLosClientesDesdeQueSeAbreLaFicha) {
  const QString esperado =
      QStringLiteral("Registros: %1").arg(valor(QStringLiteral("SELECT COUNT(*) FROM Clientes")).toInt());
  frmClientes f;
  f.show();
  ASSERT_TRUE(f.LlenarCodigo());
  f.cmbCodigo()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.lblRegistros()->text(), esperado);
  f.StatusBar1()->showMessage(QStringLiteral("Código de \"Clientes\""));
  EXPECT_EQ(f.lblRegistros()->text(), esperado);
  abrir(f, QStringLiteral("DEF"));
  f.txtDiasCredito()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.lblRegistros()->text(), esperado);
}

TEST_P(FichaClientesPrueba, UnRIFQueNoSeAceptaSeAvisaYQuedaComoSeTecleo) {
  frmClientes f;
  abrirNuevo(f, QStringLiteral("NUEVO"));
  // The box is checked as the focus leaves it: the window must be active.
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  struct Caso {
    const char* tecleado;
    const char* queda;
    bool aviso;
  };
  for (const Caso& c : {Caso{"J12", "J12", true}, Caso{" v-1234567890 ", "V-1234567890", true},
                        Caso{"j1234567", "J-1234567", false}}) {
    SCOPED_TRACE(c.tecleado);
    mensajes_.limpiar();
    f.txtRIF()->setFocus();
    f.txtRIF()->setText(QString::fromLatin1(c.tecleado));
    QTest::keyClick(f.txtRIF(), Qt::Key_Return);
    EXPECT_EQ(f.txtRIF()->text(), QString::fromLatin1(c.queda));
    EXPECT_EQ(hubo(QStringLiteral("Este RIF introducido ") + QString::fromLatin1(c.queda) +
                   QStringLiteral(" es inválido")),
              c.aviso);
  }
}

// A customer of a company in each country, on the installation's own
// identities: an invalid tax id is told in the country's words as the box
// is left, stays there as typed, and no save stores it; a valid one is
// rewritten in the country's form and stored so (a Panamanian RUC with its
// check digits whole).
TEST_P(FichaClientesPrueba, CadaPaisRechazaSuIdentificacionInvalidaYGuardaLaValida) {
  FabricaIdentidadFiscal fabrica;
  PrestarServicio<ServiciosIdentidadFiscal>(&fabrica);
  int n = 0;
  for (const IdentificacionDePais& c : kIdentificacionesDePaises) {
    SCOPED_TRACE(c.pais);
    const QString aviso = QStringLiteral("Este ") + QLatin1String(c.nombre) + QStringLiteral(" introducido ") +
                          QLatin1String(c.invalido) + QStringLiteral(" es inválido");
    compania_.pais = QString::fromLatin1(c.pais);
    // No digit in it: no country reads it as a tax id.
    const QString codigo = QStringLiteral("NUEVO") + QChar(u'A' + n++);
    frmClientes f;
    abrirNuevo(f, codigo);
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtDescripcion()->setText(QStringLiteral("CLIENTE"));

    mensajes_.limpiar();
    f.txtRIF()->setFocus();
    f.txtRIF()->setText(QString::fromLatin1(c.invalido));
    QTest::keyClick(f.txtRIF(), Qt::Key_Return);
    EXPECT_EQ(f.txtRIF()->text(), QString::fromLatin1(c.invalido));
    EXPECT_TRUE(hubo(aviso));
    // Saved as it stands: refused, told again, nothing written.
    guardar(f);
    EXPECT_TRUE(hubo(aviso));
    EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
    EXPECT_TRUE(f.CampoMostrar());
    EXPECT_EQ(f.focusWidget(), f.txtRIF());
    EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = '") + codigo + u'\''), 0);

    f.txtRIF()->selectAll();
    QTest::keyClicks(f.txtRIF(), QString::fromLatin1(c.valido));
    QTest::keyClick(f.txtRIF(), Qt::Key_Return);
    EXPECT_EQ(f.txtRIF()->text(), QString::fromLatin1(c.guardado));
    EXPECT_EQ(f.cmbTipoCliente()->currentIndex(), 1) << "a registration number is a taxpayer's";
    guardar(f);
    ASSERT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
    EXPECT_EQ(columna(QStringLiteral("RIF"), codigo).toString(), QString::fromLatin1(c.guardado));
    EXPECT_EQ(columna(QStringLiteral("TipoCliente"), codigo).toInt(), 1);
    f.hide();
  }
}

// The card speaks of the company's own tax and tax id: the free-zone mark
// names the country's tax, the tax id's box the country's id.
TEST_P(FichaClientesPrueba, LaFichaNombraElImpuestoYLaIdentificacionDeSuPais) {
  FabricaIdentidadFiscal fabrica;
  PrestarServicio<ServiciosIdentidadFiscal>(&fabrica);
  struct Caso {
    const char* pais;
    const char* impuesto;
  };
  const Caso casos[] = {{"VE", "IVA"}, {"DO", "ITBIS"}, {"MX", "IVA"}, {"CO", "IVA"}, {"PA", "ITBMS"}};
  for (const IdentificacionDePais& id : kIdentificacionesDePaises) {
    SCOPED_TRACE(id.pais);
    const auto c = std::find_if(std::begin(casos), std::end(casos),
                                [&](const Caso& x) { return QLatin1String(x.pais) == QLatin1String(id.pais); });
    ASSERT_NE(c, std::end(casos));
    compania_.pais = QString::fromLatin1(id.pais);
    frmClientes f;
    EXPECT_EQ(f.chkFacturarExentoIVA()->text(), QStringLiteral("Facturar exento de ") + QLatin1String(c->impuesto));
    EXPECT_EQ(f.txtRIF()->statusTip(), QStringLiteral("Número de ") + QLatin1String(id.nombre));
  }
}

TEST_P(FichaClientesPrueba, EnterEnClienteActivoPasaALaPaginaDeCredito) {
  frmClientes f;
  abrir(f, QStringLiteral("DEF"));
  ASSERT_EQ(f.Tab1()->currentIndex(), 0);
  f.chkActivo()->setFocus();
  QTest::keyClick(f.chkActivo(), Qt::Key_Return);
  EXPECT_EQ(f.Tab1()->currentIndex(), 1);
  EXPECT_FALSE(f.pb(1)->isHidden());
  EXPECT_TRUE(f.pb(0)->isHidden());
  EXPECT_EQ(f.focusWidget(), f.txtDiasCredito());
}

TEST_P(FichaClientesPrueba, UnNumeroQueNoEsNumeroNoLlegaALaBase) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona, DiasCredito) VALUES "
                     "('V1', 'UNO', 'DEF', 7)"));
  const struct {
    const char* caja;
    const char* texto;
  } casos[] = {{"txtDiasCredito", "1; DELETE FROM Clientes"}, {"txtDiasTolerancia", ""},
               {"txtP3N0", "-3"}, {"txtP3N1", "2.5"}, {"txtLimiteCredito", "mucho"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caja);
    frmClientes f;
    abrir(f, QStringLiteral("V1"));
    f.txtDescripcion()->setText(QStringLiteral("CAMBIADO"));
    auto* caja = f.findChild<QLineEdit*>(QString::fromLatin1(c.caja));
    ASSERT_NE(caja, nullptr);
    // Pasted text is not filtered as typed keys are.
    caja->setText(QString::fromUtf8(c.texto));
    guardar(f);
    EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
    EXPECT_TRUE(f.CampoMostrar());
    EXPECT_EQ(f.focusWidget(), caja);
    EXPECT_EQ(columna(QStringLiteral("Descripcion"), QStringLiteral("V1")).toString(), QStringLiteral("UNO"));
    EXPECT_EQ(columna(QStringLiteral("DiasCredito"), QStringLiteral("V1")).toInt(), 7);
    f.hide();
  }
}

TEST_P(FichaClientesPrueba, LosNulosGuardadosSeMuestranComoActivoYConLaFechaDelServidor) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona, Activo, FechaInicio, TipoCliente, "
                     "PersoneriaCliente) VALUES ('V9', 'NULOS', 'DEF', NULL, NULL, 7, NULL)"));
  frmClientes f;
  abrir(f, QStringLiteral("V9"));
  EXPECT_TRUE(f.chkActivo()->isChecked());
  EXPECT_EQ(f.dtFechaInicio()->date(), QDate::currentDate());
  // A type outside the list shows its first entry.
  EXPECT_EQ(f.cmbTipoCliente()->currentIndex(), 0);
  EXPECT_EQ(f.txtP3N(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(f.cmbListaPreferida()->currentText(), frmClientes::kNinguna);
}

TEST_P(FichaClientesPrueba, SinIdentidadFiscalElTipoGuardadoSeConserva) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona, TipoCliente, PersoneriaCliente) VALUES "
                     "('V2', 'DOS', 'DEF', 2, 1)"));
  identidad_.conIdentidad = false;
  frmClientes f;
  abrir(f, QStringLiteral("V2"));
  EXPECT_EQ(f.cmbTipoCliente()->count(), 0);
  guardar(f);
  ASSERT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(columna(QStringLiteral("TipoCliente"), QStringLiteral("V2")).toInt(), 2);
  EXPECT_EQ(columna(QStringLiteral("PersoneriaCliente"), QStringLiteral("V2")).toInt(), 1);
  // A new customer without an identity stores 0, never -1.
  abrirNuevo(f, QStringLiteral("NUEVO"));
  f.txtDescripcion()->setText(QStringLiteral("NUEVO"));
  guardar(f);
  EXPECT_EQ(columna(QStringLiteral("TipoCliente"), QStringLiteral("NUEVO")).toInt(), 0);
  EXPECT_EQ(columna(QStringLiteral("PersoneriaCliente"), QStringLiteral("NUEVO")).toInt(), 0);
}

TEST_P(FichaClientesPrueba, EliminarRechazaElPredeterminadoYElClienteEnUso) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona) VALUES ('V1', 'USADO', 'DEF'), "
                     "('V2', 'LIBRE', 'DEF')"));
  crearDocumento(QStringLiteral("V1"));
  frmClientes f;
  abrir(f, QStringLiteral("DEF"));
  mensajes_.limpiar();
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.")));
  EXPECT_FALSE(hubo(QStringLiteral("¿Seguro desea eliminar")));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'DEF'")), 1);

  f.bCancelar_Click(false);
  abrir(f, QStringLiteral("V1"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("en uso")));
  EXPECT_TRUE(f.CampoMostrar());
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V1'")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos")), 0);

  f.bCancelar_Click(false);
  abrir(f, QStringLiteral("V2"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Elemento eliminado con éxito")));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente = 'V2'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Eventos WHERE CodigoRegistroCadena = 'V2'")), 1);
}

TEST_P(FichaClientesPrueba, QuienSoloMiraNoCambiaNadaNiLaZona) {
  seguridad_.permisos = {20001};
  frmClientes f;
  ASSERT_TRUE(f.PermisoOK());
  abrir(f, QStringLiteral("DEF"));
  EXPECT_FALSE(f.cmbZonas()->isEnabled());
  EXPECT_FALSE(f.bAbrirZonas()->isEnabled());
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  EXPECT_TRUE(f.txtDiasCredito()->isReadOnly());
  EXPECT_FALSE(f.cmbVendedor()->isEnabled());
  EXPECT_FALSE(f.chkActivo()->isEnabled());
  EXPECT_FALSE(f.chkFacturarExentoIVA()->isEnabled());
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_FALSE(f.bEliminar()->isEnabled());
  // Space on the zone list opens nothing for this user.
  mensajes_.limpiar();
  f.bAbrirZonas_Click();
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(FichaClientesPrueba, LaConsultaDeContratoNecesitaDerechoYConfiguracion) {
  frmClientes f;
  abrir(f, QStringLiteral("DEF"));
  mensajes_.limpiar();
  f.local_ProbarConsultaContrato();
  EXPECT_TRUE(hubo(QStringLiteral("no está configurado")));

  seguridad_.permisos = {20001};
  frmClientes soloMira;
  abrir(soloMira, QStringLiteral("DEF"));
  mensajes_.limpiar();
  soloMira.local_ProbarConsultaContrato();
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(FichaClientesPrueba, SinZonasElClienteNoSeMuestra) {
  sql(QStringLiteral("UPDATE Clientes SET idZona = NULL"));
  sql(QStringLiteral("UPDATE ClientesSedes SET idZona = NULL"));
  sql(QStringLiteral("DELETE FROM Zonas"));
  frmClientes f;
  teclear(f, QStringLiteral("DEF"));
  EXPECT_FALSE(f.CampoMostrar());
}

TEST_P(FichaClientesPrueba, LosTagsSeMuestranYSeEditanSoloDeUnClienteGuardado) {
  TagsDePrueba tags;
  PrestarServicio<ServiciosTags>(&tags);
  {
    frmClientes f;
    abrir(f, QStringLiteral("DEF"));
    EXPECT_EQ(f.lblTags()->text(), QStringLiteral("DEF|idCliente|Clientes_Tags|3|Haga doble clic aquí o pulse F2 "
                                                  "para definir tags"));
    QTest::mouseDClick(f.lblTags(), Qt::LeftButton);
    EXPECT_EQ(tags.editados, QStringList{QStringLiteral("DEF|idCliente|Clientes_Tags")});
    f.bCancelar_Click(false);
    // A customer not yet stored has no tags to edit.
    abrirNuevo(f, QStringLiteral("NUEVO"));
    f.local_EditarTags();
    EXPECT_EQ(tags.editados.size(), 1);
  }
  seguridad_.permisos = {20001};
  {
    frmClientes f;
    abrir(f, QStringLiteral("DEF"));
    EXPECT_TRUE(f.lblTags()->text().endsWith(QStringLiteral("|Sin Tags")));
    f.local_EditarTags();
    EXPECT_EQ(tags.editados.size(), 1);
  }
  RegistroServicios::Retirar<ServiciosTags>();
}

TEST_P(FichaClientesPrueba, LasSedesSeAbrenDelClienteGuardadoYSusCambiosSeVen) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, idZona, Direccion) VALUES "
                     "('V1', 'UNO', 'DEF', 'VIEJA')"));
  FichasDePrueba fichas;
  fichas.alAbrir = [this] { sql(QStringLiteral("UPDATE Clientes SET Direccion = 'NUEVA' WHERE idCliente = 'V1'")); };
  PrestarServicio<ServiciosFichas>(&fichas);
  frmClientes f;
  abrir(f, QStringLiteral("V1"));
  ASSERT_TRUE(f.bSedes()->isEnabled());
  QTest::mouseClick(f.bSedes(), Qt::LeftButton);
  ASSERT_EQ(fichas.peticiones.size(), 1u);
  EXPECT_EQ(fichas.peticiones[0].numero, frmClientes::kFichaSedes);
  EXPECT_EQ(fichas.peticiones[0].clave, QStringLiteral("V1"));
  EXPECT_EQ(f.txtDireccion()->text(), QStringLiteral("NUEVA"));
  // The row read again carries the stamp of the branch editor's change.
  f.txtTelefonos()->setText(QStringLiteral("0212-1234567"));
  guardar(f);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(columna(QStringLiteral("Telefonos"), QStringLiteral("V1")).toString(), QStringLiteral("0212-1234567"));
  EXPECT_EQ(columna(QStringLiteral("Direccion"), QStringLiteral("V1")).toString(), QStringLiteral("NUEVA"));
  // A new customer has no branches to open yet.
  abrirNuevo(f, QStringLiteral("NUEVO"));
  EXPECT_FALSE(f.bSedes()->isEnabled());
  f.bSedes_Click();
  EXPECT_EQ(fichas.peticiones.size(), 1u);
  RegistroServicios::Retirar<ServiciosFichas>();
}

// Card 0 in its full variant is this card, once the card has installed
// itself; the other variants stay the short card's and the quick capture's.
TEST_P(FichaClientesPrueba, LaFichaCeroCompletaEsEstaFicha) {
  RegistrarFichaClientesCompleta();
  RegistrarFichasClientes();
  for (qint32 modo : {0, 2}) {
    SCOPED_TRACE(modo);
    std::unique_ptr<FichaRegistro> f(FabricaFichas::CrearFormFicha(frmClientes::kFicha, modo));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(qobject_cast<frmClientes*>(f.get()) != nullptr, modo == 0);
  }
  FichaClientesCompleta::Instalar({});
  FabricaFichas::Quitar(frmClientes::kFicha);
}

VELMORA_EN_CADA_MOTOR(FichaClientesPrueba);

}  // namespace
