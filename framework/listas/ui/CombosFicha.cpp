#include "listas/ui/CombosFicha.h"

#include <QComboBox>

#include "LecturaLista.h"
#include "clsDB.h"
#include "listas/ModeloListaPerezosa.h"
#include "listas/ServiciosCombosFicha.h"
#include "listas/ui/ListasLargas.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"
#include "ui/clsDBControles.h"
#include "ServicioVecino.h"
#include "ServiciosRegistroFichas.h"

namespace {
// The built-in default element, which cannot be edited.
const QString kElementoDEF = QStringLiteral("DEF");

clsDB* baseDatos(clsDB* dada) { return dada ? dada : Core::BaseDatosAplicacion(); }

// Puts a key into the combo: the text of an editable one, the matching
// entry of a list (which cannot show a key it lacks).
void ponerClave(QComboBox* C, const QString& clave) {
  if (C->isEditable()) C->setEditText(clave);
  else ZelC_FuncionesControles::SeleccionarTextoCombo(C, clave, true, false);
}
}  // namespace

void CombosFicha::AbrirFichaCombo(QWidget* F, QComboBox* C, qint32 Ficha, const QString& vSQLLlenar,
                                  const QString& vClaveLlenar) {
  OpcionesFichaCombo o;
  AbrirFichaCombo(F, C, Ficha, vSQLLlenar, vClaveLlenar, o);
}

void CombosFicha::AbrirFichaCombo(QWidget* F, QComboBox* C, qint32 Ficha, const QString& vSQLLlenar,
                                  const QString& vClaveLlenar, OpcionesFichaCombo& o) {
  if (!C) return;
  const bool esEditable = C->isEditable();
  const QString texto = C->currentText();
  bool existe = false;
  if (esEditable) existe = ZelC_FuncionesControles::SeleccionarTextoCombo(C, texto, true, false);

  const int seleccionado = ZelC_FuncionesControles::IndiceSeleccionado(C);
  if (seleccionado < 0 && !esEditable && o.SoloEntradaValida) return;

  QString clave;
  if (seleccionado >= 0) {
    clave = C->itemText(seleccionado);
  } else if (!o.ComboboxPuedeEstarVacio && !esEditable) {
    clave.clear();
  } else if (!esEditable) {
    clave = texto;
  } else if (existe || o.RegistroUnico) {
    clave = texto;
  } else {
    // A typed code that is not in the list: the card opens to add it.
    o.SugerirCodigoAgregar = texto;
  }

  if (C->isVisible() && C->isEnabled()) C->setFocus(Qt::OtherFocusReason);

  if (!o.RegistroUnico && o.PermitirAgregar && o.PermitirEdicion) {
    bool nuevo = false;
    if (clave.compare(kElementoDEF, Qt::CaseInsensitive) == 0) {
      nuevo = true;
    } else if (!o.NoPreguntarParaAgregar && !esEditable) {
      const QString pregunta =
          QStringLiteral("¿") +
          (TablaCadenas::zelVuzazir().texto(kCadenaAgregarElemento) +
           Servicio<ServiciosRegistroFichas>()->TituloFicha(Ficha))
              .trimmed() +
          QStringLiteral("?");
      nuevo = ServicioMensajes::MsgBox(pregunta, vb::YesNo | vb::Question, F ? F->windowTitle() : QString()) ==
              vb::Yes;
    }
    if (nuevo) {
      clave.clear();
    } else if (clave.isEmpty() && !esEditable && !o.NoPreguntarParaAgregar) {
      // Nothing to show.
      return;
    }
  }

  ServiciosCombosFicha::AperturaFicha a;
  a.Ficha = Ficha;
  a.Clave = clave;
  a.RegistroUnico = o.RegistroUnico;
  a.PermitirEdicion = o.PermitirEdicion;
  a.PermitirEliminar = o.PermitirEliminar;
  a.PermitirAgregar = o.PermitirAgregar;
  a.ModoLite = o.ModoLite;
  a.ClaveAgregar = o.SugerirCodigoAgregar;
  a.CerrarAlGuardar = o.CerrarAlGuardar;
  a.FPadre = F;
  QString devuelta;
  if (!Servicio<ServiciosCombosFicha>()->AbrirFicha(a, devuelta)) return;

  if (o.SoloEntradaValida) {
    const bool lleno = LlenarComboCodigo(C, vSQLLlenar, vClaveLlenar, true, true, 0, false, false, o.db);
    // A key that is not in the table leaves the first entry selected.
    if (lleno && C->count() > 0) {
      C->setCurrentIndex(0);
      ZelC_FuncionesControles::SeleccionarTextoCombo(C, devuelta, true, false);
    }
  } else if (!devuelta.isEmpty()) {
    ponerClave(C, devuelta);
  }
}

namespace {
// A card opened from a combo's key: browsing and adding allowed, deleting not.
CombosFicha::OpcionesFichaCombo opcionesDeTecla(const CombosFicha::OpcionesTeclaFicha& o) {
  CombosFicha::OpcionesFichaCombo a;
  a.RegistroUnico = false;
  a.PermitirEdicion = true;
  a.PermitirEliminar = false;
  a.PermitirAgregar = true;
  a.SoloEntradaValida = false;
  a.ModoLite = o.ModoLite;
  a.ComboboxPuedeEstarVacio = false;
  a.db = o.db;
  return a;
}
}  // namespace

void CombosFicha::ComboFichaKeyPress(QWidget* F, QComboBox* C, qint32 Ficha, int& KeyAscii) {
  ComboFichaKeyPress(F, C, Ficha, KeyAscii, OpcionesTeclaFicha());
}

void CombosFicha::ComboFichaKeyPress(QWidget* F, QComboBox* C, qint32 Ficha, int& KeyAscii,
                                     const OpcionesTeclaFicha& o) {
  if (!C) return;
  const QString texto = C->currentText();
  if (o.IgnorarDEF && texto.compare(kElementoDEF, Qt::CaseInsensitive) == 0) return;
  const std::shared_ptr<ServiciosRegistroFichas> registroVivo = Servicio<ServiciosRegistroFichas>();
  ServiciosRegistroFichas& registro = *registroVivo;

  if (KeyAscii == 13) {
    if (ZelC_FuncionesControles::IndiceSeleccionado(C) >= 0) return;
    // The exact code of an existing element needs no search.
    const QString existe = registro.CadenaExisteRegistro(Ficha, texto);
    clsDB* db = baseDatos(o.db);
    if (!existe.isEmpty() && db && db->HayRegistrosSQL(existe)) return;

    ServiciosRegistroFichas::BusquedaFicha b;
    b.ficha = Ficha;
    b.texto = texto;
    b.soloActivo = false;
    b.patronColumnas = QString::fromLatin1(kPatronColumnasBusqueda);
    b.infoAdic01 = o.InfoAdic01;
    b.infoAdic02 = o.InfoAdic02;
    b.infoAdic03 = o.InfoAdic03;
    b.filtros = o.Filtros;
    b.coincidenciaExacta = false;
    b.modoBusqueda = o.ModoBusqueda;
    b.textoCompleto = false;
    const QString sql = registro.CadenaBusquedaFicha(b);
    if (sql.isEmpty()) {
      ServicioVecino::avisarNoDisponible(QStringLiteral("La búsqueda de esta ficha"));
      return;
    }
    QString resultado;
    if (!Servicio<ServiciosCombosFicha>()->VentanaBusqueda(sql, resultado, QString(), F, 1, QString())) return;

    if (!resultado.isEmpty()) {
      KeyAscii = o.PasarEnter ? 13 : 0;
      ponerClave(C, resultado);
      return;
    }
    QString tabla, campo;
    if (o.AbrirFichaSiVacio && registro.TablaClaveFicha(Ficha, tabla, campo)) {
      KeyAscii = 0;
      OpcionesFichaCombo a = opcionesDeTecla(o);
      a.NoPreguntarParaAgregar = true;
      a.SugerirCodigoAgregar = texto;
      a.CerrarAlGuardar = o.CerrarAlGuardar;
      AbrirFichaCombo(F, C, Ficha, tabla, campo, a);
    } else if (C->count() > 0) {
      C->setCurrentIndex(0);
    }
    return;
  }

  if (KeyAscii == 32) {
    KeyAscii = 0;
    QString tabla, campo;
    if (!registro.TablaClaveFicha(Ficha, tabla, campo)) return;
    OpcionesFichaCombo a = opcionesDeTecla(o);
    a.NoPreguntarParaAgregar = false;
    a.CerrarAlGuardar = false;
    AbrirFichaCombo(F, C, Ficha, tabla, campo, a);
  }
}

bool CombosFicha::LlenarComboCodigo(QWidget* C, const QString& vOrigen, const QString& Clave, bool LimpiarLista,
                                    bool PosicionarInicial, qint32 LimiteListadoLlenar, bool NoLlenarSiTraspasaLimite,
                                    bool Asincrono, clsDB* db) {
  clsDB* base = baseDatos(db);
  if (!base || !C) return false;
  auto* combo = qobject_cast<QComboBox*>(C);
  if (!combo || LimiteListadoLlenar >= 1)
    return clsDBControles(*base).LlenarComboBox_ListBox(vOrigen, C, Clave, false, {}, LimpiarLista, PosicionarInicial,
                                                        LimiteListadoLlenar, NoLlenarSiTraspasaLimite, Asincrono);

  // A first look tells a short list, filled at once, from a long one.
  LecturaLista::Peticion p;
  p.origen = vOrigen;
  p.clave = Clave;
  p.limite = kUmbralListaLarga;
  p.asincrono = Asincrono;
  LecturaLista::Contenido c;
  if (!LecturaLista::Leer(*base, p, c, false)) return false;
  if (c.traspasaLimite) {
    auto* modelo = new ModeloListaPerezosa(*base, vOrigen, c.columna);
    if (!modelo->Cargar()) {
      delete modelo;
      return false;
    }
    ListasLargas::Instalar(combo, modelo);
    if (PosicionarInicial && combo->count() > 0) combo->setCurrentIndex(0);
    return true;
  }
  if (LimpiarLista || ListasLargas::ModeloDe(combo)) {
    ListasLargas::Quitar(combo);
    combo->clear();
  }
  combo->addItems(c.textos);
  if (PosicionarInicial && combo->count() > 0) combo->setCurrentIndex(0);
  return true;
}
