// The enrolment window on a played reader, on each engine: the samples of a
// finger and their texts, refused samples, a finger completed moving the
// choice on, a reader lost and plugged again, a required finger missing
// keeping the window open, a person enrolled before, and the fingerprint
// service's enrolment from its fingers' settings to the code it returns.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "PruebaHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "huellas/ui/frmGuardar.h"

namespace {

// Exercises the enrolment window on a played reader, first opened directly and then modal through
// clsZelBioID. The fixture's helpers open a window, choose a finger, lay its samples and accept,
// calling atender() after each step so the window has caught up before a check. Results are read
// from the window, from the messages collected in `mensajes_` and from the stored rows. Fingers
// are numbered 1 to 10, and this helper turns them into flags at index d - 1, so dedos({9}) sets
// only r[8]; a number outside that range would index outside the array.
std::array<bool, 10> dedos(std::initializer_list<int> lista) {
  std::array<bool, 10> r{};
  for (int d : lista) r[static_cast<size_t>(d - 1)] = true;
  return r;
}

class VentanaEnrolamiento : public PruebaHuellas {
 protected:
  std::unique_ptr<frmGuardar> abrir(const std::array<bool, 10>& permitidos, const std::array<bool, 10>& requeridos,
                                    const QString& codigo = {}) {
    // creador() gives the factory and the second pair of parentheses calls it, so each window gets
    // a reader of its own.
    auto v = std::make_unique<frmGuardar>(creador()(), estacion_);
    EXPECT_TRUE(v->TodoOK());
    v->Modulo(QStringLiteral("USUARIO"));
    v->CargarDedosPermitidos(permitidos);
    v->CargarDedosRequeridos(requeridos);
    // An empty code means a person not enrolled yet and is accepted too; a known code brings back
    // the fingers already stored.
    EXPECT_TRUE(v->HuellaID(codigo));
    v->show();
    atender();
    return v;
  }
  static QRadioButton* op(frmGuardar& v, int d) {
    // The buttons are found by object name, opDedo1 to opDedo10. Any other number gives null,
    // which the callers would dereference.
    return v.findChild<QRadioButton*>(QStringLiteral("opDedo%1").arg(d));
  }
  static QString textoEstado(frmGuardar& v) { return v.findChild<QLabel*>(QStringLiteral("lblDedoSeleccionado"))->text(); }
  void elegir(frmGuardar& v, int d) {
    op(v, d)->click();
    atender();
  }
  // The finger laid on the reader as many times as it asks.
  void registrar(frmGuardar& v, int d, const QByteArray& plantilla) {
    // Clicks only when another finger is chosen, because the window moves on to the next missing
    // finger by itself and is then already reading it. Skipping the click lets the asserts below
    // prove that.
    if (v.DedoSeleccionado() != d) elegir(v, d);
    ASSERT_TRUE(lector->enrolando());
    ASSERT_EQ(lector->dedo(), d);
    for (int i = 0; i < estado->requeridas; ++i) {
      lector->poner(plantilla);
      atender();
    }
  }
  void aceptar(frmGuardar& v) {
    v.findChild<QPushButton*>(QStringLiteral("bAceptar"))->click();
    atender();
  }
};

TEST_P(VentanaEnrolamiento, LasMuestrasDeUnDedoSeCuentanYSusRechazosSeExplican) {
  auto v = abrir(dedos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), {});
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Captura de Huellas Dactilares"));
  EXPECT_EQ(textoEstado(*v), QStringLiteral("Favor seleccionar un dedo para registrar"));
  // The reader stays idle until a finger is chosen; opening the window alone starts no enrolment.
  EXPECT_FALSE(lector->enrolando());
  elegir(*v, 4);
  EXPECT_EQ(textoEstado(*v), QStringLiteral("Favor toque el lector de huellas con el dedo:  Indice Izquierdo..."));
  ASSERT_TRUE(lector->enrolando());
  // Two samples are laid before the window handles either, and both must count: of the four
  // required, 2 are read and 2 are missing.
  lector->poner("x");
  lector->poner("x");
  atender();
  EXPECT_EQ(textoEstado(*v), QStringLiteral("Muestras leidas: 2, faltan: 2\nFavor retire el dedo del lector"));
  auto* barra = v->findChild<QProgressBar*>(QStringLiteral("pbMuestras"));
  EXPECT_EQ(barra->maximum(), 4);
  EXPECT_EQ(barra->value(), 2);
  struct Caso {
    int reintento;
    const char* texto;
  } casos[] = {
      {ILectorHuellas::eReintentoCorto, "Favor intente de nuevo presionando un poco mas fuerte"},
      {ILectorHuellas::eReintentoCentrar, "Favor intente de nuevo colocando el dedo en el centro"},
      {ILectorHuellas::eReintentoRetirar, "Favor retire el dedo del lector"},
      {ILectorHuellas::eReintentoGeneral, "Lectura incorrecta, favor intente de nuevo colocando el dedo en el centro"},
  };
  // A refusal changes only the second line of the text. The count stays at 2 and 2 through all
  // four cases, so a refused sample neither adds to the progress nor resets it.
  for (const Caso& c : casos) {
    lector->rechazar(c.reintento);
    atender();
    EXPECT_EQ(textoEstado(*v), QStringLiteral("Muestras leidas: 2, faltan: 2\n") + QString::fromUtf8(c.texto));
  }
  EXPECT_TRUE(lector->enrolando()) << "a refused sample leaves the reader reading";
  EXPECT_FALSE(v->Registrado(4));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaEnrolamiento, UnDedoCompletoSeRegistraYPasaAlSiguienteQueFalta) {
  auto v = abrir(dedos({2, 4, 7}), {});
  // Only the offered fingers 2, 4 and 7 can be clicked.
  EXPECT_FALSE(op(*v, 1)->isEnabled());
  EXPECT_TRUE(op(*v, 7)->isEnabled());
  registrar(*v, 4, "indice");
  ASSERT_TRUE(v->Registrado(4));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Dedo Indice Izquierdo registrado con éxito"));
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Dedo Indice Izquierdo registrado con éxito\n\nPuede seleccionar "
                                                     "otro dedo para registrarlo o salir de esta ventana"));
  // The lowest offered finger still missing is chosen and read.
  EXPECT_EQ(v->DedoSeleccionado(), 2);
  EXPECT_TRUE(op(*v, 2)->isChecked());
  EXPECT_EQ(lector->dedo(), 2);
  // Finger 2 was chosen by the window when 4 was completed, so no click happens here. Completing
  // it leaves 7 as the only offered finger missing, and the choice jumps there past 3, 5 and 6,
  // which are not offered.
  registrar(*v, 2, "anular");
  EXPECT_EQ(v->DedoSeleccionado(), 7);
  registrar(*v, 7, "anular d");
  // None left: the choice stays.
  EXPECT_EQ(v->DedoSeleccionado(), 7);
  EXPECT_EQ(textoEstado(*v), QStringLiteral("Dedo Anular Derecho registrado con éxito\nHaga click en otro dedo para "
                                       "registrarlo o en Aceptar para cerrar"));
  aceptar(*v);
  EXPECT_TRUE(v->SeAcepto());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Huellas registradas con éxito"));
  // The rows are listed by finger number, not in the order 4, 2, 7 in which the fingers were
  // enrolled.
  EXPECT_EQ(dedosGuardados(v->HuellaID()),
            (QStringList{QStringLiteral("2:anular"), QStringLiteral("4:indice"), QStringLiteral("7:anular d")}));
}

TEST_P(VentanaEnrolamiento, UnLectorPerdidoVuelveAPedirElDedoAlConectarse) {
  auto v = abrir(dedos({10}), {});
  elegir(*v, 10);
  // One sample is read before the reader is lost, so the count of 0 after plugging it in again
  // shows that the partial enrolment is dropped and the finger starts over.
  lector->poner("x");
  atender();
  lector->desconectar();
  atender();
  EXPECT_EQ(textoEstado(*v), QStringLiteral("Favor inserte el lector de huellas dactilades"));
  EXPECT_FALSE(lector->enrolando());
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "a lost reader is no error to confirm";
  lector->conectar();
  atender();
  EXPECT_TRUE(lector->enrolando());
  EXPECT_EQ(v->MuestrasLeidas(), 0);
  EXPECT_EQ(textoEstado(*v), QStringLiteral("Favor toque el lector de huellas con el dedo:  Pulgar Derecho..."));
  // Finger 10 is still the chosen one, so registrar does not click and relies on the enrolment the
  // window restarted by itself.
  registrar(*v, 10, "pulgar");
  EXPECT_TRUE(v->Registrado(10));
}

TEST_P(VentanaEnrolamiento, UnEnrolamientoFallidoLoDiceYVuelveALeer) {
  auto v = abrir(dedos({10}), {});
  elegir(*v, 10);
  // Ends the whole enrolment with an error, unlike a refused sample, which leaves it running. The
  // window shows one message, starts the same finger again and does not mark it as registered.
  lector->terminarCon(ILectorHuellas::kExtraccionFallida);
  atender();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Error al crear la información digital de la huella, favor intente de nuevo"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Interfaz de Identificación Velmora"));
  EXPECT_TRUE(lector->enrolando());
  EXPECT_FALSE(v->Registrado(10));
}

TEST_P(VentanaEnrolamiento, FaltandoUnDedoRequeridoNoSeAceptaNiSeGuarda) {
  auto v = abrir(dedos({9, 10}), dedos({9}));
  // Bold type marks a required finger: 9 is required, 10 is merely offered.
  EXPECT_TRUE(op(*v, 9)->font().bold());
  EXPECT_FALSE(op(*v, 10)->font().bold());
  registrar(*v, 10, "pulgar");
  // Registering finger 10 has already shown its success message; clearing it leaves the refusal
  // below as the only one counted.
  mensajes_.limpiar();
  // Completing 10 moved the choice to 9. Going back to 10 means Aceptar is pressed while the
  // missing finger is not the chosen one, so the check must look at every required finger.
  elegir(*v, 10);
  aceptar(*v);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Debe registrar los dedos requeridos antes de aceptar: Indice Derecho"));
  EXPECT_TRUE(v->isVisible());
  EXPECT_FALSE(v->SeAcepto());
  // A refused Aceptar writes nothing at all: there is no code, and finger 10, though complete, is
  // held only by the window.
  EXPECT_TRUE(v->HuellaID().isEmpty());
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM BioHuellas")), 0);
  // The same window goes on after the refusal. Finger 10 keeps the template taken before it, so
  // only 9 has to be laid for both to be stored.
  registrar(*v, 9, "indice");
  aceptar(*v);
  EXPECT_TRUE(v->SeAcepto());
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(v->HuellaID().size(), 38);
  EXPECT_EQ(dedosGuardados(v->HuellaID()), (QStringList{QStringLiteral("9:indice"), QStringLiteral("10:pulgar")}));
}

TEST_P(VentanaEnrolamiento, UnaPersonaEnroladaAbreConSusDedosYAceptarLosReescribe) {
  const QString codigo = enrolar(QStringLiteral("USUARIO"), {{2, "b"}, {10, "j"}});
  auto v = abrir(dedos({2, 10}), {}, codigo);
  EXPECT_TRUE(v->Registrado(2));
  EXPECT_TRUE(v->Registrado(10));
  EXPECT_FALSE(v->Registrado(3));
  // Accepts without laying any finger. The code stays the same and the detail table still holds
  // two rows, so accepting replaces the person's fingers instead of adding them again.
  aceptar(*v);
  EXPECT_TRUE(v->SeAcepto());
  EXPECT_EQ(v->HuellaID(), codigo);
  EXPECT_EQ(dedosGuardados(codigo), (QStringList{QStringLiteral("2:b"), QStringLiteral("10:j")}));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM BioHuellas_Detalle")), 2);
}

// The service's enrolment, with the window modal as the program shows it.
TEST_P(VentanaEnrolamiento, ElServicioEnrolaLosDedosOfrecidosYDevuelveElCodigo) {
  clsZelBioID bio(creador());
  ASSERT_TRUE(bio.EstablecerConexion(estacion_, false));
  std::vector<bool> habilitados;
  // The script must be queued first, since Enrolar returns only when its modal window closes. It
  // records which buttons are enabled before registering a finger.
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<frmGuardar*>(QApplication::activeModalWidget());
    ASSERT_NE(v, nullptr);
    for (int d = 1; d <= 10; ++d) habilitados.push_back(op(*v, d)->isEnabled());
    registrar(*v, 10, "pulgar");
    aceptar(*v);
  });
  QString codigo;
  // `codigo` goes in empty, which enrols a new person, and comes back filled with the new code.
  EXPECT_TRUE(bio.Enrolar(QStringLiteral("PERSONAL"), codigo));
  EXPECT_EQ(habilitados, std::vector<bool>({false, false, false, false, false, false, false, false, false, true}))
      << "a new service offers the right thumb alone";
  EXPECT_EQ(codigo.size(), 38);
  EXPECT_EQ(filas(QStringLiteral("SELECT Modulo FROM BioHuellas")), QStringList{QStringLiteral("PERSONAL")});
  EXPECT_EQ(dedosGuardados(codigo), QStringList{QStringLiteral("10:pulgar")});
  EXPECT_FALSE(estado->vivo) << "the window let its reader go";

  // Again for that person, cancelled: nothing changes.
  QTimer::singleShot(0, [&] {
    if (auto* v = QApplication::activeModalWidget())
      v->findChild<QPushButton*>(QStringLiteral("bCancelar"))->click();
  });
  QString mismo = codigo;
  // The module passed now is USUARIO, yet the row must keep PERSONAL: a cancelled enrolment
  // changes neither the caller's code nor the stored module.
  EXPECT_FALSE(bio.Enrolar(QStringLiteral("USUARIO"), mismo));
  EXPECT_EQ(mismo, codigo);
  EXPECT_EQ(filas(QStringLiteral("SELECT Modulo FROM BioHuellas")), QStringList{QStringLiteral("PERSONAL")});
}

TEST_P(VentanaEnrolamiento, SinLectorElServicioLoDiceYNoAbreLaVentana) {
  // Set before the service creates its reader, so that starting it fails. No script is queued to
  // close a window, so the call has to return by itself.
  estado->iniciar = ILectorHuellas::kErrorIniciar;
  clsZelBioID bio(creador());
  ASSERT_TRUE(bio.EstablecerConexion(estacion_, false));
  QString codigo;
  EXPECT_FALSE(bio.Enrolar(QStringLiteral("USUARIO"), codigo));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se pudo iniciar el módulo lector de huellas dactilares"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Interfaz de Identificación Velmora"));
  EXPECT_TRUE(codigo.isEmpty());
  // Never connected: the same.
  clsZelBioID sinBase(creador());
  // This service was never given a database. The list of messages was not cleared, so the count of
  // 2 means one more message for this failure.
  EXPECT_FALSE(sinBase.Enrolar(QStringLiteral("USUARIO"), codigo));
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
}

// Only the service's settings are touched, so the test needs neither an engine nor a reader, and a
// null creator is enough.
TEST(DedosDelServicio, SoloUnDedoOfrecidoPuedeSerRequerido) {
  clsZelBioID bio(nullptr);
  EXPECT_EQ(bio.DedosHabilitados(), dedos({10}));
  EXPECT_EQ(bio.DedosRequeridos(), dedos({}));
  // The result tells only that 3 is a valid finger number; DedosRequeridos leaves the finger out
  // while it is not offered.
  EXPECT_TRUE(bio.RequerirDedo(3));
  EXPECT_EQ(bio.DedosRequeridos(), dedos({})) << "finger 3 is not offered yet";
  EXPECT_TRUE(bio.HabilitarDedo(3));
  EXPECT_TRUE(bio.RequerirDedo(3));
  EXPECT_EQ(bio.DedosRequeridos(), dedos({3}));
  EXPECT_TRUE(bio.RequerirDedo(3, false));
  EXPECT_EQ(bio.DedosRequeridos(), dedos({}));
  // 0 and 11 are the numbers just outside the range 1 to 10; both setters refuse them, and the
  // negative one, by returning false.
  for (int d : {0, 11, -1}) {
    EXPECT_FALSE(bio.HabilitarDedo(d));
    EXPECT_FALSE(bio.RequerirDedo(d));
  }
  bio.HabilitarTodosLosDedos();
  EXPECT_EQ(bio.DedosHabilitados(), dedos({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Each hand counts from the little finger: 1 is the left little finger and 4 the left index,
  // while 7 is the right ring finger, 8 the right middle and 10 the right thumb.
  EXPECT_EQ(frmGuardar::NombreDedo(1), QStringLiteral("Meñique Izquierdo"));
  EXPECT_EQ(frmGuardar::NombreDedo(8), QStringLiteral("Medio Derecho"));
}

VELMORA_EN_CADA_MOTOR(VentanaEnrolamiento);

}  // namespace
