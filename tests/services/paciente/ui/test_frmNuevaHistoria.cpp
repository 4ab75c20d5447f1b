// The history dialog and the history request it answers: the hint of the
// last number, an open history taken as it is, a new number created or
// transferred after the questions, one beyond 32 bits refused, the closing
// of a patient's histories that hides the dialog unaccepted, the request
// answered without the dialog where the patient is fixed and one history
// is open, and a customer without patients offered himself as the first.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "../PruebaPaciente.h"
#include "clinica/ui/HistoriaPacienteQt.h"
#include "clinica/ui/frmNuevaHistoria.h"
#include "clinica/ui/frmPaciente.h"
#include "renglones/EntornoRenglonServicio.h"
#include "renglones/clsRenglonServicio.h"
#include "ServicioPrestado.h"

namespace {

class DialogoHistoria : public PruebaPaciente {
 protected:
  void SetUp() override {
    PruebaPaciente::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES ('C1', 'ANA'), ('C1', 'LUIS'), ('C2', 'TALLER')");
  }
  std::unique_ptr<frmNuevaHistoria> abrir(const char* cliente, const char* paciente, const char* codigo = "") {
    auto f = std::make_unique<frmNuevaHistoria>(estacion_, entorno_);
    f->avisoCampo = [this](QWidget*, const QString& titulo, const QString& texto) { avisos_ << titulo + u'|' + texto; };
    f->promptOpciones = [this](const QString& titulo, const QString& a, const QString& b) {
      opciones_ << titulo + u'|' + a + u'|' + b;
      return opcion_;
    };
    f->Historia({QString::fromLatin1(codigo), QString::fromLatin1(cliente), QString::fromLatin1(paciente)});
    return f;
  }
  QString codigoDe(const char* numero) {
    return valor(QStringLiteral("SELECT CodigoHistoria FROM ServiciosHistorias WHERE idHistoria = '%1' AND Activa = 1")
                     .arg(QString::fromLatin1(numero)))
        .toString();
  }
  QStringList avisos_;
  QStringList opciones_;
  qint32 opcion_ = 0;
};

TEST_P(DialogoHistoria, ListaYPista) {
  auto vacia = abrir("C1", "ANA");
  EXPECT_EQ(vacia->lblUltimaHistoria()->text(), QStringLiteral("No hay historias guardadas"));
  EXPECT_EQ(vacia->cmdNoGenerarHistoria()->text(), QStringLiteral("No crear historia &todavía"));
  historia("000999", "C2", "TALLER", false, "2026-01-01 08:00:00");
  historia("001000", "C1", "LUIS", true, "2026-01-02 08:00:00");
  historia("000500", "C1", "ANA", true, "2026-03-04 09:05:00");
  auto f = abrir("C1", "LUIS");
  ASSERT_TRUE(f->CargadoOK());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Establecer Historia de Servicios"));
  EXPECT_EQ(f->txtNombreCliente()->text(), QStringLiteral("  MARIA GIL DE LA FUENTE Y ALCAZAR SEGUNDA  "));
  EXPECT_EQ(f->lblPaciente()->text(), QStringLiteral("Paciente:"));
  EXPECT_EQ(f->cmbPaciente()->count(), 2);
  EXPECT_EQ(f->cmbPaciente()->currentText(), QStringLiteral("LUIS"));
  ASSERT_EQ(f->HistoriasListadas(), 1);
  EXPECT_EQ(f->cmdNoGenerarHistoria()->text(), QStringLiteral("Asignar Nueva Historia"));
  // Another patient: its histories, the hint comparing numbers as text.
  f->cmbPaciente()->setCurrentText(QStringLiteral("ANA"));
  ASSERT_EQ(f->HistoriasListadas(), 1);
  const QTreeWidgetItem* it = f->lvHistorias()->topLevelItem(0);
  EXPECT_EQ(it->text(0), QStringLiteral("000500"));
  EXPECT_EQ(it->text(2), QStringLiteral("Si"));
  EXPECT_EQ(it->text(3), QStringLiteral("Si"));
  EXPECT_FALSE(it->text(1).isEmpty());
  f->lvHistorias()->clearSelection();
  EXPECT_EQ(f->lblUltimaHistoria()->text(), QStringLiteral("(Última Historia registrada: 001000)"));
  EXPECT_EQ(f->cmdNoGenerarHistoria()->text(), QStringLiteral("No crear historia &todavía"));
  historia("A_12", "C2", "TALLER", false, "2020-01-01 08:00:00");
  f->MostrarUltimaHistoria();
  EXPECT_EQ(f->lblUltimaHistoria()->text(), QStringLiteral("(Última Historia registrada: A_12)"));
}

TEST_P(DialogoHistoria, UnaHistoriaAbiertaSeTomaSinEscribir) {
  historia("000500", "C1", "ANA", true, "2026-03-04 09:05:00");
  auto f = abrir("C1", "ANA");
  const QStringList antes = abiertas();
  f->bGuardar()->click();
  EXPECT_TRUE(f->RespuestaOK);
  EXPECT_EQ(f->Historia().NumeroHistoria, codigoDe("000500"));
  EXPECT_EQ(f->Historia().idPaciente, QStringLiteral("ANA"));
  EXPECT_EQ(abiertas(), antes);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias").toInt(), 1);
}

TEST_P(DialogoHistoria, NumeroNuevoVacioOFueraDeRango) {
  auto f = abrir("C1", "ANA");
  f->bGuardar()->click();
  EXPECT_FALSE(f->RespuestaOK);
  f->txtNuevaHistoria()->setText(QStringLiteral("2147483648"));
  f->bGuardar()->click();
  EXPECT_FALSE(f->RespuestaOK);
  EXPECT_EQ(avisos_, (QStringList{QStringLiteral("Se requiere número de historia|Favor introduzca un número de "
                                                 "historia válido para poder archivarla apropiadamente"),
                                  QStringLiteral("Número de historia fuera de rango|El número de historia no puede "
                                                 "ser mayor que 2147483647")}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias").toInt(), 0);
}

TEST_P(DialogoHistoria, NumeroNuevoYTraspaso) {
  historia("004567", "C2", "TALLER", true, "2026-01-01 08:00:00");
  auto f = abrir("C1", "ANA");
  // Registered: normalised, confirmed, created.
  f->txtNuevaHistoria()->setText(QStringLiteral("777"));
  mensajes_.responder(vb::Yes);
  f->bGuardar()->click();
  ASSERT_TRUE(f->RespuestaOK);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Confirmar creación de Historia"));
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("¿Seguro desea registrar una nueva historia?\r\n\r\nNúmero: 000777\r\nPaciente: ANA"));
  EXPECT_EQ(f->Historia().NumeroHistoria, codigoDe("000777"));
  // Another patient's open number: chosen another, nothing; transferred.
  auto g = abrir("C1", "LUIS");
  g->txtNuevaHistoria()->setText(QStringLiteral("4567"));
  opcion_ = 1;
  g->bGuardar()->click();
  EXPECT_FALSE(g->RespuestaOK);
  ASSERT_EQ(opciones_.size(), 1);
  EXPECT_EQ(opciones_[0], QStringLiteral("Historia 004567 ya existe.|Elegir otro número|Traspasar este número a "
                                         "este(a) Paciente"));
  opcion_ = 2;
  mensajes_.responder(vb::Yes);
  g->bGuardar()->click();
  ASSERT_TRUE(g->RespuestaOK);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QStringLiteral("¿Seguro desea traspasar la historia?")));
  EXPECT_EQ(abiertas(), (QStringList{QStringLiteral("000777|C1|ANA"), QStringLiteral("004567|C1|LUIS")}));
  EXPECT_EQ(g->Historia().NumeroHistoria, codigoDe("004567"));
}

TEST_P(DialogoHistoria, AsignarNuevaCierraLaAnterior) {
  historia("000500", "C1", "ANA", true, "2026-03-04 09:05:00");
  auto f = abrir("C1", "ANA");
  ASSERT_EQ(f->cmdNoGenerarHistoria()->text(), QStringLiteral("Asignar Nueva Historia"));
  f->txtNuevaHistoria()->setText(QStringLiteral("501"));
  mensajes_.responder(vb::Yes);
  f->cmdNoGenerarHistoria()->click();
  ASSERT_TRUE(f->RespuestaOK);
  EXPECT_EQ(abiertas(), QStringList{QStringLiteral("000501|C1|ANA")});
  // Nothing listed: the third button goes on without a history.
  auto g = abrir("C1", "LUIS");
  g->cmdNoGenerarHistoria()->click();
  EXPECT_TRUE(g->RespuestaOK);
  EXPECT_TRUE(g->Historia().NumeroHistoria.isEmpty());
  EXPECT_EQ(g->Historia().idPaciente, QStringLiteral("LUIS"));
}

// Closing the open histories hides the dialog unaccepted: its caller can
// still read it.
TEST_P(DialogoHistoria, CerrarHistoriaActivaOcultaSinAceptar) {
  historia("000500", "C1", "ANA", true, "2026-03-04 09:05:00");
  for (const int esperadas : {1, 0}) {
    auto f = abrir("C1", "ANA");
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes).responder(vb::OK);
    f->bCerrarHistoriaActiva()->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->RespuestaOK);
    EXPECT_EQ(mensajes_.ultima().texto,
              QStringLiteral("Operación finalizada, historias cerradas: ") + QString::number(esperadas));
    EXPECT_EQ(f->Historia().idCliente, QStringLiteral("C1"));
  }
  EXPECT_TRUE(abiertas().isEmpty());
}

TEST_P(DialogoHistoria, SolicitudDeHistoria) {
  HistoriaPacienteQt h(entorno_);
  int mostrado = 0;
  bool conCierre = false, fijo = false;
  h.mostrar = [&](frmNuevaHistoria& f) {
    ++mostrado;
    conCierre = f.bCerrarHistoriaActiva()->isVisibleTo(&f);
    fijo = !f.cmbPaciente()->isEnabled();
    f.bCancelar()->click();
  };
  // Without histories filed here: accepted at once with none.
  entorno_->cap = false;
  IHistoriaPaciente::Historia r{QStringLiteral("9"), QStringLiteral("C1"), QStringLiteral("ANA")};
  EXPECT_TRUE(h.Solicitar(r, false, false));
  EXPECT_TRUE(r.NumeroHistoria.isEmpty());
  entorno_->cap = true;
  // An unknown customer: refused without any window.
  IHistoriaPaciente::Historia x{QString(), QStringLiteral("NADIE"), QString()};
  EXPECT_FALSE(h.Solicitar(x, true, true));
  EXPECT_EQ(mostrado, 0);
  // The patient fixed and one open history: taken without the window.
  historia("000500", "C1", "ANA", true, "2026-03-04 09:05:00");
  IHistoriaPaciente::Historia a{QString(), QStringLiteral("C1"), QStringLiteral("ANA")};
  EXPECT_TRUE(h.Solicitar(a, false, false));
  EXPECT_EQ(mostrado, 0);
  EXPECT_EQ(a.NumeroHistoria, codigoDe("000500"));
  // The patient may be changed: the window, here cancelled.
  IHistoriaPaciente::Historia b{QString(), QStringLiteral("C1"), QStringLiteral("ANA")};
  EXPECT_FALSE(h.Solicitar(b, true, false));
  EXPECT_EQ(mostrado, 1);
  EXPECT_FALSE(conCierre);
  EXPECT_FALSE(fijo);
  // Fixed patient with no open history: the window, patient locked, with
  // the close button when asked.
  IHistoriaPaciente::Historia c{QString(), QStringLiteral("C1"), QStringLiteral("LUIS")};
  EXPECT_FALSE(h.Solicitar(c, false, true));
  EXPECT_EQ(mostrado, 2);
  EXPECT_TRUE(conCierre);
  EXPECT_TRUE(fijo);
}

// A walk-in customer without patients: "No crear historia todavía" goes on
// with neither history nor patient (the patient card, offered first, left
// unsaved); Cancelar refuses; nothing is written either way. Where he has
// patients one must still be chosen.
TEST_P(DialogoHistoria, ClienteSinPacientesSigueSinHistoria) {
  sql("DELETE FROM ClientesPacientes WHERE idCliente = 'O''NEIL'");
  HistoriaPacienteQt h(entorno_);
  const struct {
    const char* cliente;
    bool tercero;
    bool aceptada;
  } casos[] = {{"O'NEIL", true, true}, {"O'NEIL", false, false}, {"C1", true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.cliente) + (c.tercero ? " tercero" : " cancelar"));
    bool ofrecido = false;
    h.mostrar = [&](frmNuevaHistoria& f) {
      f.mostrarPaciente = [&](frmPaciente& p) {
        ofrecido = true;
        p.bCancelar()->click();
      };
      f.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
      if (*c.cliente == 'O') QTRY_VERIFY(ofrecido);
      (c.tercero ? static_cast<QPushButton*>(f.cmdNoGenerarHistoria()) : f.bCancelar())->click();
    };
    IHistoriaPaciente::Historia r{QString(), QString::fromLatin1(c.cliente), QString()};
    EXPECT_EQ(h.Solicitar(r, true, false), c.aceptada);
    EXPECT_TRUE(r.NumeroHistoria.isEmpty());
    EXPECT_EQ(r.idPaciente, QString::fromLatin1(*c.cliente == 'C' ? "ANA" : ""));
  }
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ServiciosHistorias").toInt(), 0);
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ClientesPacientes WHERE idCliente = 'O''NEIL'").toInt(), 0);
}

// A customer without patients: the first activation opens the patient
// card, proposing the customer himself (a natural person).
TEST_P(DialogoHistoria, ClienteSinPacientesSeProponeASiMismo) {
  sql("DELETE FROM ClientesPacientes");
  auto f = abrir("C1", "");
  QString nombre, identidad;
  f->mostrarPaciente = [&](frmPaciente& p) {
    nombre = p.txt(0)->text();
    identidad = p.txt(1)->text();
    EXPECT_EQ(p.NombreOriginalCliente, nombre);
    p.bGuardar()->click();
  };
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QTRY_VERIFY(!nombre.isEmpty());
  EXPECT_EQ(nombre, QStringLiteral("MARIA GIL DE LA FUENTE Y ALCAZ"));
  EXPECT_EQ(identidad, QStringLiteral("V12345678"));
  EXPECT_EQ(f->cmbPaciente()->currentText(), QStringLiteral("MARIA GIL DE LA FUENTE Y ALCAZ"));
  EXPECT_EQ(filas("SELECT idPaciente, Identificador FROM ClientesPacientes"),
            QStringList{QStringLiteral("MARIA GIL DE LA FUENTE Y ALCAZ|V-12345678")});
  // A company is not proposed.
  auto g = abrir("C2", "");
  sql("DELETE FROM ClientesPacientes WHERE idCliente = 'C2'");
  QString otro = QStringLiteral("x");
  g->mostrarPaciente = [&](frmPaciente& p) { otro = p.txt(0)->text() + p.txt(1)->text() + p.NombreOriginalCliente; };
  g->VentanaPacientes();
  EXPECT_TRUE(otro.isEmpty());
}

// The keys: the space bar on the patient list registers a patient; Enter in
// the number box saves, as its default button.
TEST_P(DialogoHistoria, TeclasDeLaListaYDelNumero) {
  auto f = abrir("C1", "LUIS");
  int tarjetas = 0;
  f->mostrarPaciente = [&](frmPaciente&) { ++tarjetas; };
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  f->cmbPaciente()->setFocus();
  QTest::keyClick(f->cmbPaciente(), Qt::Key_Space);
  EXPECT_EQ(tarjetas, 1);
  f->txtNuevaHistoria()->setFocus();
  QTRY_VERIFY(f->bGuardar()->isDefault());
  QTest::keyClicks(f->txtNuevaHistoria(), QStringLiteral("88"));
  mensajes_.responder(vb::Yes);
  QTest::keyClick(f->txtNuevaHistoria(), Qt::Key_Return);
  EXPECT_TRUE(f->RespuestaOK);
  EXPECT_EQ(abiertas(), QStringList{QStringLiteral("000088|C1|LUIS")});
}

// The order window's validation and a sale's service lines name their
// patient: the patient's one open history is taken without the dialog; the
// dialog comes, patient locked, only when the patient has none, and with
// the patient free when none is named yet.
TEST_P(DialogoHistoria, PacienteDeLaOrdenConSuHistoriaAbierta) {
  struct Entorno : EntornoRenglonServicio {
    bool CapHistoria() override { return true; }
    bool Permiso(qint32, bool) override { return true; }
    QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
    QDateTime FechaHoraServidor() override { return QDateTime(QDate(2026, 5, 4), QTime(10, 15)); }
    QString NombreProducto() override { return QStringLiteral("Velmora"); }
  };
  historia("000500", "C1", "ANA", true, "2026-03-04 09:05:00");
  HistoriaPacienteQt h(entorno_);
  int mostrado = 0;
  bool fijo = false;
  h.mostrar = [&](frmNuevaHistoria& f) {
    ++mostrado;
    fijo = !f.cmbPaciente()->isEnabled();
    f.bCancelar()->click();
  };
  PrestarServicio<IHistoriaPaciente>(&h);
  const struct {
    const char* paciente;
    bool aceptada;
    int dialogos;
    bool fijo;
  } casos[] = {
      {"ANA", true, 0, false},  // its open history, no question
      {"LUIS", false, 1, true}, // none open: asked, the patient kept
      {"", false, 1, false},    // no patient yet: asked, patient free
  };
  for (const auto& c : casos) {
    for (bool desdeVenta : {false, true}) {
      SCOPED_TRACE(std::string(c.paciente) + (desdeVenta ? " sale" : " order"));
      mostrado = 0;
      fijo = false;
      clsRenglonServicio r(estacion_, std::make_shared<Entorno>());
      bool ok = false;
      if (desdeVenta) {
        r.idClientePrecargar(QStringLiteral("C1"));
        typeLineaServicio l;
        l.Tipo = typeLineaServicio::kServicios;
        l.idItem = QStringLiteral("LIMP");
        l.Cant = Monto(1);
        l.idPaciente = QString::fromLatin1(c.paciente);
        ASSERT_EQ(r.AgregarT(l), 1);
        ok = r.PrepararValidacionServicioSalidaDesdeVenta();
      } else {
        DatosOrdenServicio o;
        o.idCliente = QStringLiteral("C1");
        o.idPaciente = QString::fromLatin1(c.paciente);
        ok = r.PrepararValidacionServicioFichaServicios(o);
      }
      EXPECT_EQ(ok, c.aceptada);
      EXPECT_EQ(mostrado, c.dialogos);
      EXPECT_EQ(fijo, c.fijo);
      if (c.aceptada) {
        ASSERT_EQ(r.EncabezadosServicio().size(), 1u);
        EXPECT_EQ(r.EncabezadosServicio()[0].Historia, codigoDe("000500"));
        EXPECT_EQ(r.EncabezadosServicio()[0].idPaciente, QStringLiteral("ANA"));
      }
    }
  }
  PrestarServicio<IHistoriaPaciente>(nullptr);
}

VELMORA_EN_CADA_MOTOR(DialogoHistoria);

}  // namespace
