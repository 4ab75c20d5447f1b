// The patient card: one entry panel per kind of subject of the
// workstation, the key it stores, a name the customer already has asked
// about before its data is rewritten, and the identity emptied only when a
// proposed name is changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../PruebaPaciente.h"
#include "PaisDePrueba.h"
#include "clinica/ui/VentanaPacienteQt.h"
#include "clinica/ui/frmPaciente.h"
#include "identity/clsInfoFiscalClienteMX.h"

namespace {

class FichaPaciente : public PruebaPaciente {
 protected:
  std::unique_ptr<frmPaciente> abrir(qint32 tipo, const char* cliente = "C1") {
    entorno_->tipo = tipo;
    auto f = std::make_unique<frmPaciente>(estacion_, entorno_);
    f->CodigoCliente = QString::fromLatin1(cliente);
    f->avisoCampo = [this](QWidget* c, const QString& t) { avisos_.push_back({c, t}); };
    return f;
  }
  void mostrar(frmPaciente& f) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  }
  struct Aviso {
    QWidget* campo;
    QString texto;
  };
  std::vector<Aviso> avisos_;
};

TEST_P(FichaPaciente, UnPanelPorTipoDeActor) {
  sql("CREATE TABLE ListadosDetalle (idListado INT, Texto VARCHAR(50))");
  sql("INSERT INTO ListadosDetalle (idListado, Texto) VALUES (1, 'FORD FIESTA'), (1, 'FIAT UNO'), (2, 'ROJO')");
  struct Caso {
    qint32 tipo;
    int marcas;
    int colores;
  };
  for (const Caso c : {Caso{0, 0, 0}, Caso{1, 0, 0}, Caso{2, 2, 1}}) {
    SCOPED_TRACE(c.tipo);
    auto f = abrir(c.tipo);
    mostrar(*f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->pTipoEntrada(i)->isVisible(), i == c.tipo) << i;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Paciente:"));
    EXPECT_EQ(f->bGuardar()->text(), QStringLiteral("&Guardar"));
    EXPECT_EQ(f->bCancelar()->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(f->Op(0)->isChecked());
    EXPECT_TRUE(f->dtFecha()->text().trimmed().isEmpty());
    EXPECT_EQ(f->cmbTipo()->count(), 16);
    EXPECT_EQ(f->cmbTipo()->currentText(), QStringLiteral("AIRE ACOND"));
    EXPECT_EQ(f->cmbMarca()->count(), c.marcas);
    EXPECT_EQ(f->cmbColor()->count(), c.colores);
    EXPECT_EQ(f->cmbMarca()->currentIndex(), -1);
    EXPECT_EQ(f->txt(0)->maxLength(), 30);
    EXPECT_EQ(f->txtP3(0)->maxLength(), 7);
  }
}

TEST_P(FichaPaciente, LaIdentidadDelPacienteSeNombraComoEnElPaisDeLaEmpresa) {
  struct Caso {
    const char* pais;
    const char* titulo;
    int largo;
  };
  const Caso casos[] = {{"VE", "Cédula Identidad:", 14}, {"DO", "Cédula Identidad:", 14}, {"MX", "CURP:", 18},
                        {"CO", "Cédula Identidad:", 14}, {"PA", "Cédula Identidad:", 14}};
  PaisDePrueba pais;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pais);
    pais.pais = QString::fromLatin1(c.pais);
    auto f = abrir(0);
    QString etiqueta;
    for (const QLabel* l : f->findChildren<QLabel*>())
      if (l->buddy() == f->txt(1)) etiqueta = l->text();
    EXPECT_EQ(etiqueta, QString::fromUtf8(c.titulo));
    EXPECT_EQ(f->txt(1)->maxLength(), c.largo);
    // A whole CURP is kept as typed, in capitals.
    if (c.largo == 18) {
      mostrar(*f);
      f->txt(0)->setText(QStringLiteral("ANA PÉREZ"));
      f->txt(1)->setFocus();
      QTest::keyClicks(f->txt(1), QStringLiteral("PEGA800101MDFRRN09"));
      EXPECT_EQ(f->txt(1)->text(), QStringLiteral("PEGA800101MDFRRN09"));
    }
  }
}

// A Mexican desk with the country's own recogniser: a CURP typed and left
// with Tab stays whole, on screen and in the stored patient; an RFC typed
// there is still taken as the RFC it is.
TEST_P(FichaPaciente, UnCURPSeGuardaEnteroYUnRFCSeSigueReconociendo) {
  class EntornoMexicano : public EntornoClinicaPrueba {
   public:
    std::unique_ptr<IInfoFiscalCliente> InfoFiscal() override { return std::make_unique<clsInfoFiscalClienteMX>(); }
  };
  auto mexicano = std::make_shared<EntornoMexicano>();
  mexicano->db = &estacion_;
  entorno_ = mexicano;
  PaisDePrueba pais(QStringLiteral("MX"));
  const QString base = QStringLiteral("LOHM800101AB");
  const QString rfc = base + clsInfoFiscalClienteMX::CaracterVerificador(base);
  clsInfoFiscalClienteMX reconocedor;
  reconocedor.ReconocerRif(rfc);
  ASSERT_TRUE(reconocedor.EsValido());
  struct Caso {
    const char* nombre;
    QString tecleado;
    QString guardado;
  };
  const Caso casos[] = {{"ANA CURP", QStringLiteral("lohm800101mdfprr09"), QStringLiteral("LOHM800101MDFPRR09")},
                        {"ANA RFC", rfc, reconocedor.ValorParaReportes()}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir(0);
    mostrar(*f);
    f->txt(0)->setText(QString::fromLatin1(c.nombre));
    f->txt(1)->setFocus();
    QTest::keyClicks(f->txt(1), c.tecleado);
    QTest::keyClick(f->txt(1), Qt::Key_Tab);
    EXPECT_EQ(f->txt(1)->text(), c.guardado);
    f->bGuardar()->click();
    EXPECT_TRUE(f->SeAcepto);
    EXPECT_EQ(valor(QStringLiteral("SELECT Identificador FROM ClientesPacientes WHERE idPaciente = '%1'")
                        .arg(QString::fromLatin1(c.nombre)))
                  .toString(),
              c.guardado);
  }
}

TEST_P(FichaPaciente, CadaTipoGuardaSuClave) {
  auto e = abrir(1);
  e->cmbTipo()->setCurrentText(QStringLiteral("TV"));
  // The model as the desk typed it.
  e->txtP2(0)->setText(QStringLiteral("samsung un43tu7000"));
  e->bGuardar()->click();
  EXPECT_TRUE(e->SeAcepto);
  EXPECT_EQ(e->txtP2(0)->text(), QStringLiteral("SAMSUNG UN43TU7000"));
  EXPECT_EQ(e->ClaveGuardada(), QStringLiteral("TV SAMSUNG UN43TU7000 "));
  auto v = abrir(2);
  v->txtP3(0)->setText(QStringLiteral("ab 12"));
  v->bGuardar()->click();
  // The year is required too.
  EXPECT_FALSE(v->SeAcepto);
  ASSERT_EQ(avisos_.size(), 1u);
  EXPECT_EQ(avisos_[0].campo, v->txtP3(1));
  EXPECT_EQ(avisos_[0].texto, QStringLiteral("Debe colocar un valor en este campo"));
  v->txtP3(1)->setText(QStringLiteral("2020"));
  v->bGuardar()->click();
  EXPECT_TRUE(v->SeAcepto);
  EXPECT_EQ(filas("SELECT idPaciente, Identificador FROM ClientesPacientes ORDER BY idPaciente"),
            (QStringList{QStringLiteral("AB_12 2020  |NULL"), QStringLiteral("TV SAMSUNG UN43TU7000 |TV")}));
}

// A name the customer already has: the user is asked first, and only a Yes
// rewrites its identity, birth date and sex.
TEST_P(FichaPaciente, UnNombreExistenteSePreguntaAntesDeReescribirlo) {
  sql("INSERT INTO ClientesPacientes (idCliente, idPaciente, Identificador, FechaNacimiento, Sexo) VALUES "
      "('C1', 'ANA', 'V-1', '2001-02-03 00:00:00', 0)");
  auto f = abrir(0);
  f->txt(0)->setText(QStringLiteral(" ana "));
  f->txt(1)->setText(QStringLiteral("v9"));
  f->Op(0)->setChecked(true);
  mensajes_.responder(vb::No);
  f->bGuardar()->click();
  EXPECT_FALSE(f->SeAcepto);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Ya existe un(a) Paciente de nombre ANA para este cliente.\r\n\r\n¿Desea reemplazar su "
                           "identidad, fecha de nacimiento y sexo por los datos introducidos?"));
  EXPECT_EQ(filas("SELECT Identificador, Sexo, ModificadoPor FROM ClientesPacientes"),
            QStringList{QStringLiteral("V-1|0|NULL")});
  mensajes_.responder(vb::Yes);
  f->bGuardar()->click();
  EXPECT_TRUE(f->SeAcepto);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(filas("SELECT Identificador, Sexo, ModificadoPor FROM ClientesPacientes"),
            QStringList{QStringLiteral("V-9|1|ANA")});
}

TEST_P(FichaPaciente, LaIdentidadSeVaciaSoloAlCambiarElNombrePropuesto) {
  // No proposed name: the identity typed is recognised and kept.
  auto f = abrir(0);
  f->txt(0)->setText(QStringLiteral("pedro"));
  f->txt(1)->setText(QStringLiteral(" v777 "));
  f->bGuardar()->click();
  ASSERT_TRUE(f->SeAcepto);
  // The customer proposed: a changed name drops the customer's identity,
  // and an identity typed for the new name afterwards stays.
  auto p = abrir(0);
  p->txt(0)->setText(QStringLiteral("MARIA GIL"));
  p->txt(1)->setText(QStringLiteral("V12345678"));
  p->NombreOriginalCliente = QStringLiteral("MARIA GIL");
  mostrar(*p);
  p->txt(0)->setText(QStringLiteral("juana gil"));
  p->ValidarNombre();
  EXPECT_TRUE(p->txt(1)->text().isEmpty());
  p->txt(1)->setText(QStringLiteral("v555"));
  p->bGuardar()->click();
  ASSERT_TRUE(p->SeAcepto);
  // Kept, the customer's own identity goes with the customer's name.
  auto q = abrir(0, "O'NEIL");
  q->txt(0)->setText(QStringLiteral("PEDRO O'NEIL"));
  q->txt(1)->setText(QStringLiteral("V42"));
  q->NombreOriginalCliente = QStringLiteral("PEDRO O'NEIL");
  mostrar(*q);
  q->bGuardar()->click();
  ASSERT_TRUE(q->SeAcepto);
  EXPECT_EQ(filas("SELECT idCliente, idPaciente, Identificador FROM ClientesPacientes ORDER BY idCliente, idPaciente"),
            (QStringList{QStringLiteral("C1|JUANA GIL|V-555"), QStringLiteral("C1|PEDRO|V-777"),
                         QStringLiteral("O'NEIL|PEDRO O'NEIL|V-42")}));
}

TEST_P(FichaPaciente, SinNombreNoSeGuardaNada) {
  auto f = abrir(0);
  f->txt(0)->setText(QStringLiteral("   "));
  f->bGuardar()->click();
  EXPECT_FALSE(f->SeAcepto);
  ASSERT_EQ(avisos_.size(), 1u);
  EXPECT_EQ(avisos_[0].campo, f->txt(0));
  f->bCancelar()->click();
  EXPECT_FALSE(f->SeAcepto);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientes").toInt(), 0);
}

// The birth date as the desk gives it: typed whole after the identity,
// picked from the calendar, or left unknown, and then stored as given.
TEST_P(FichaPaciente, LaFechaDeNacimientoSeGuardaComoSeDaONoSeInventa) {
  struct Caso {
    const char* nombre;
    const char* tecleado;  // after Tab from the identity; null: untouched
    const char* guardado;
  };
  const Caso casos[] = {
      {"LUIS", "15/06/2015", "2015-06-15"},
      {"ANA", "01/12/1980", "1980-12-01"},
      {"ROSA", "03071999", "1999-07-03"},
      {"PEDRO", "1/6/2015", "2015-06-01"},
      {"NADIE SABE", nullptr, "NULL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir(0);
    mostrar(*f);
    EXPECT_TRUE(f->dtFecha()->text().trimmed().isEmpty()) << "no date is proposed: "
                                                          << f->dtFecha()->text().toStdString();
    QTest::mouseClick(f->txt(0), Qt::LeftButton);
    QTest::keyClicks(f->txt(0), QString::fromLatin1(c.nombre));
    QTest::keyClick(f->txt(0), Qt::Key_Tab);
    QTest::keyClicks(f->txt(1), QStringLiteral("v123"));
    if (c.tecleado) {
      QTest::keyClick(f->txt(1), Qt::Key_Tab);
      QWidget* foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      QTest::keyClicks(foco, QString::fromLatin1(c.tecleado));
      QTest::keyClick(foco, Qt::Key_Return);
    }
    QTest::mouseClick(f->bGuardar(), Qt::LeftButton);
    ASSERT_TRUE(f->SeAcepto);
    const QString fecha = valor(QStringLiteral("SELECT FechaNacimiento FROM ClientesPacientes WHERE idPaciente = '%1'")
                                    .arg(QLatin1String(c.nombre)))
                              .toString();
    EXPECT_EQ(fecha.isEmpty() ? QStringLiteral("NULL") : fecha.left(10), QString::fromLatin1(c.guardado));
  }
}

// The calendar of the blank birth date opens on the server's month, not in
// 1900, and a day clicked in it is the date stored.
TEST_P(FichaPaciente, ElCalendarioDeLaFechaEnBlancoAbreEnElMesDelServidor) {
  auto f = abrir(0);
  mostrar(*f);
  QDateEdit* d = f->dtFecha();
  QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 6, d->height() / 2));
  QCalendarWidget* c = d->calendarWidget();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([c] { return c->isVisible(); }, 2000));
  EXPECT_EQ(c->yearShown(), 2026);
  EXPECT_EQ(c->monthShown(), 12);
  EXPECT_TRUE(d->text().trimmed().isEmpty());
  c->setSelectedDate(QDate(2026, 12, 3));
  emit c->clicked(QDate(2026, 12, 3));
  EXPECT_EQ(d->date(), QDate(2026, 12, 3));
}

// The service windows' patient field: the customer's name proposed, the
// key stored handed back; a cancelled card hands back nothing.
TEST_P(FichaPaciente, VentanaDelCampoPacienteDeLosServicios) {
  VentanaPacienteQt v(entorno_);
  QString propuesto;
  v.mostrar = [&](frmPaciente& f) {
    propuesto = f.txt(0)->text() + u'|' + f.NombreOriginalCliente + u'|' + f.CodigoCliente;
    f.bGuardar()->click();
  };
  QString clave;
  ASSERT_TRUE(v.Registrar(QStringLiteral("C1"), QStringLiteral("  maria gil  "), clave, nullptr));
  EXPECT_EQ(propuesto, QStringLiteral("maria gil|maria gil|C1"));
  EXPECT_EQ(clave, QStringLiteral("MARIA GIL"));
  v.mostrar = [](frmPaciente& f) { f.bCancelar()->click(); };
  QString otra;
  EXPECT_FALSE(v.Registrar(QStringLiteral("C1"), QString(), otra, nullptr));
  EXPECT_TRUE(otra.isEmpty());
  EXPECT_EQ(filas("SELECT idPaciente FROM ClientesPacientes"), QStringList{QStringLiteral("MARIA GIL")});
}

VELMORA_EN_CADA_MOTOR(FichaPaciente);

}  // namespace
