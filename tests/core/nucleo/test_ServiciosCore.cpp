// The shared prompts that hand over to other parts of the program: rights
// for external databases, the export confirmation, the windows of later
// parts, and the unattended answers.
#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <vector>

#include "ServicioPrestado.h"
#include "MensajesGuionados.h"
#include "nucleo/Core.h"
#include "nucleo/IVentanasCore.h"
#include "IIntervalos.h"
#include "ServiciosBancos.h"
#include "ServiciosCaja.h"
#include "ServiciosDialogosFichas.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"

namespace {

// Grants just the rights listed in concedidos and notes each question in order, with its two
// flags, so a test can check what was asked as well as the answer.
class SeguridadAnotada : public ServiciosSeguridad {
 public:
  struct Consulta {
    qint32 permiso;
    bool autorizacion, mensaje;
  };
  std::vector<qint32> concedidos;
  std::vector<Consulta> consultas;
  bool VerificarPermiso(qint32 p, const QString&, const QString&, bool a, bool m, QString*) override {
    consultas.push_back({p, a, m});
    return std::find(concedidos.begin(), concedidos.end(), p) != concedidos.end();
  }
};

// Right 521 is asked first and the caller's own right, 520 here, only if that was granted. Holding
// 520 alone therefore ends after one question, while holding 521 alone takes two.
TEST(TienePermisoDBExterna, PideAmbosDerechosEnOrdenSinAutorizacionAjena) {
  const struct {
    std::vector<qint32> concedidos;
    bool resultado;
    size_t consultas;
  } casos[] = {{{521, 520}, true, 2}, {{521}, false, 2}, {{520}, false, 1}, {{}, false, 1}};
  for (const auto& c : casos) {
    SeguridadAnotada seg;
    seg.concedidos = c.concedidos;
    PrestarServicio<ServiciosSeguridad>(&seg);
    EXPECT_EQ(Core::TienePermisoDBExterna(520), c.resultado);
    // Withdrawn before the ASSERT below, which would leave the function on failure and keep a
    // pointer to the destroyed seg registered. The notes in seg stay readable afterwards.
    RegistroServicios::Retirar<ServiciosSeguridad>();
    ASSERT_EQ(seg.consultas.size(), c.consultas);
    EXPECT_EQ(seg.consultas[0].permiso, 521);
    // The second entry exists only when the first right was granted.
    if (c.consultas > 1) {
      EXPECT_EQ(seg.consultas[1].permiso, 520);
    }
    for (const auto& q : seg.consultas) {
      // Neither question may let another user authorize the action, and both let the service show
      // its own message.
      EXPECT_FALSE(q.autorizacion);
      EXPECT_TRUE(q.mensaje);
    }
  }
}

// Keeps the arguments of the latest export and counts the calls; exito is what the export reports
// back.
class NubeAnotada : public ServiciosNube {
 public:
  bool exito = true;
  bool servidor = false;
  int exportaciones = 0;
  QString titulo, tabla, destino;
  QStringList claves;
  bool EsServidorVWeb() const override { return servidor; }
  bool ExportarTablaSimple(const QString& t, const QString& tb, const QStringList& c, QWidget*,
                           const QString& d) override {
    ++exportaciones;
    titulo = t;
    tabla = tb;
    claves = c;
    destino = d;
    return exito;
  }
};

class Exportar : public ::testing::Test {
 protected:
  // The registered service is a member of the fixture, so TearDown has to withdraw it before the
  // fixture goes away.
  void SetUp() override { PrestarServicio<ServiciosNube>(&nube); }
  void TearDown() override { RegistroServicios::Retirar<ServiciosNube>(); }
  bool exportar() {
    return Core::ExportarTablaSimpleADBExterna(QStringLiteral("Exportar Item a Base de Datos Externa"),
                                               QStringLiteral("item"), {QStringLiteral("A-1")}, nullptr, QString());
  }
  NubeAnotada nube;
  MensajesGuionados mensajes;
};

// No answer is scripted, so the question does not come back as Yes, and the export service must
// not be called at all.
TEST_F(Exportar, SinConfirmarNoSeExportaNada) {
  EXPECT_FALSE(exportar());
  EXPECT_EQ(nube.exportaciones, 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  const auto& p = mensajes.ultima();
  // The title passed by the caller is placed inside the sentence, so it has to read as an action
  // after "desea".
  EXPECT_EQ(p.texto, QString::fromUtf8("Seguro que desea Exportar Item a Base de Datos Externa\n\n"
                                       "Esta operación no se podrá deshacer"));
  EXPECT_EQ(p.titulo, QStringLiteral("Velmora"));
  // The second button, No, is the default, so pressing Enter by habit does not start an operation
  // that cannot be undone.
  EXPECT_EQ(p.estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
}

TEST_F(Exportar, ConfirmadoExportaYDiceElExito) {
  mensajes.responder(vb::Yes);
  EXPECT_TRUE(exportar());
  EXPECT_EQ(nube.exportaciones, 1);
  EXPECT_EQ(nube.tabla, QStringLiteral("item"));
  EXPECT_EQ(nube.claves, QStringList{QStringLiteral("A-1")});
  EXPECT_TRUE(nube.destino.isEmpty());
  // The confirmation comes first and the success notice second.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8("Operación realizada con éxito"));
  // Only the Information bits are compared, leaving room for other flags in the style.
  EXPECT_EQ(mensajes.ultima().estilo & vb::Information, vb::Information);

  // A failed export says nothing more.
  nube.exito = false;
  // Empties the record, so the count below covers the second export alone: its confirmation and no
  // success notice.
  mensajes.limpiar();
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(exportar());
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

TEST(ServiciosCore, SinLasPartesQueFaltanSeDiceQueNoEstanDisponibles) {
  MensajesGuionados mensajes;
  // Tells whether the last message is the "not available" notice and then clears the record, so
  // each call below has to produce a notice of its own.
  auto seAviso = [&] {
    const bool aviso = !mensajes.preguntas().empty() &&
                       mensajes.ultima().texto.endsWith(QString::fromUtf8(" no está disponible en esta instalación."));
    mensajes.limpiar();
    return aviso;
  };
  EXPECT_EQ(Core::ContarDinero(nullptr), Monto());
  EXPECT_TRUE(seAviso());
  Core::MostrarBancosCompania(true);
  EXPECT_TRUE(seAviso());
  // Starts as true so that the check below proves the call sets it to false.
  bool acepto = true;
  EXPECT_TRUE(Core::PedirLista(nullptr, acepto, QStringLiteral("Falla")).isEmpty());
  EXPECT_FALSE(acepto);
  EXPECT_TRUE(seAviso());
  QString condicion, descriptor;
  QDateTime desde, hasta;
  // An object is returned even when the service is absent; the notice comes when the interval is
  // asked for, so callers need no null check here.
  auto intervalos = Core::CrearIntervalos();
  ASSERT_TRUE(intervalos);
  EXPECT_FALSE(intervalos->form_qryIntervalo(QStringLiteral("M.Fecha"), condicion, descriptor, QString(), 0,
                                             QString(), desde, hasta, false, false));
  EXPECT_TRUE(seAviso());
  EXPECT_FALSE(Core::AbrirOpcionesSistema(nullptr));
  EXPECT_TRUE(seAviso());
  // The confirmation comes before the service is looked up. Without a Yes the call would also
  // return false, but the last message would be the question and not the notice.
  mensajes.responder(vb::Yes);
  EXPECT_FALSE(Core::ExportarTablaSimpleADBExterna(QStringLiteral("Exportar"), QStringLiteral("item"), {}, nullptr,
                                                   QString()));
  EXPECT_TRUE(seAviso());
  // Nothing to tell for these.
  EXPECT_FALSE(Core::EsServidorVWEB());
  Core::RefrescarMonedaCompania();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Accepts with a fixed text and remembers whether a description was demanded.
class DialogosAnotados : public ServiciosDialogosFichas {
 public:
  bool requerida = false;
  QString PedirLista(QWidget*, bool descripcionRequerida, bool& seAcepto) override {
    requerida = descripcionRequerida;
    seAcepto = true;
    return QStringLiteral("PANTALLA\nA1, A2");
  }
};

// The flag passed to the dialog comes from the third argument: a text given there makes the
// description required, and leaving it out makes it optional.
TEST(ServiciosCore, LaListaRequiereDescripcionSoloSiSeDaUna) {
  DialogosAnotados d;
  PrestarServicio<ServiciosDialogosFichas>(&d);
  bool acepto = false;
  EXPECT_EQ(Core::PedirLista(nullptr, acepto, QStringLiteral("x")), QStringLiteral("PANTALLA\nA1, A2"));
  EXPECT_TRUE(acepto);
  EXPECT_TRUE(d.requerida);
  Core::PedirLista(nullptr, acepto);
  EXPECT_FALSE(d.requerida);
  // The checks above are EXPECTs, which do not leave the function, so this line is reached even
  // when one fails.
  RegistroServicios::Retirar<ServiciosDialogosFichas>();
}

TEST(ServiciosCore, MensajesYTextosSinNadieQueAtienda) {
  MensajesGuionados mensajes;
  // An empty text shows nothing; a text goes where somebody may read it.
  Core::MostrarMensaje(QString(), QStringLiteral("Titulo"));
  EXPECT_TRUE(mensajes.preguntas().empty());
  Core::MostrarMensaje(QStringLiteral("Linea 1\nLinea 2"), QStringLiteral("Resumen"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Linea 1\nLinea 2"));
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Resumen"));
  // The text prompt keeps what it was given.
  EXPECT_EQ(Core::PedirDescripcion(QStringLiteral("Pantalla rota"), QStringLiteral("Falla")),
            QStringLiteral("Pantalla rota"));
}

}  // namespace
