/*
 * Holds the document lines whose serials are being entered and decides whether each serial may
 * join its line, leaving display and dialogs to the callbacks of vista_ and outside services to
 * the environment e_. OrigenFormulario sets the checks and permissions for the kind of document,
 * and AgregarItem loads the lines. Typed serials and ranges both pass through agregarSerial, which
 * normalises, checks, appends and, if a dialog is refused, takes the serial out again. Line
 * numbers are 1-based while lineas_ is 0-based, and most steps work on the line that actual_
 * points to, with 0 for none.
 */
#include "seriales/ModeloSerialesRenglones.h"

#include <QStandardPaths>

#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "codigos/ResolucionCodigoItem.h"
#include "comunes/ConsultasDocumento.h"
#include "dialogos/DialogosInstalados.h"
#include "estacion/InstanciaDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"
#include "seriales/DocumentoSerial.h"
#include "seriales/SerialesGuardados.h"
#include "seriales/basSeriales.h"

const QString ModeloSerialesRenglones::kFaltanSeriales =
    QStringLiteral("Aun faltan seriales por introducir. ¿Seguro desea cerrar esta ventana?");
const QString ModeloSerialesRenglones::kFaltanValidos = QStringLiteral("Todavía falta por introducir seriales válidos");
const QString ModeloSerialesRenglones::kSeleccioneElemento = QStringLiteral("Seleccione primero un elemento de la lista");
const QString ModeloSerialesRenglones::kNoQuitarSerial =
    QStringLiteral("No se puede quitar serial porque el mismo aparece en ventas o salidas realizadas");
const QString ModeloSerialesRenglones::kSerialNoValido = QStringLiteral("El serial ingresado no es válido: ");
const QString ModeloSerialesRenglones::kRazon = QStringLiteral("Razón: ");
const QString ModeloSerialesRenglones::kDuplicado = QStringLiteral("Este serial está duplicado: ");
const QString ModeloSerialesRenglones::kVariacionLarga =
    QStringLiteral("Favor intente con una variación entre seriales más corta");

QString ModeloSerialesRenglones::TituloVentana() { return QStringLiteral("Ver/Editar seriales"); }

// Gathers what the model needs from the running application. The permission, exception, prompt and
// item look-ups are stored as functions, so they ask the services at the moment of use, while the
// database, inventory and workstation values are fixed here.
ModeloSerialesRenglones::Entorno ModeloSerialesRenglones::Entorno::DeLaAplicacion() {
  Entorno e;
  e.db = Core::BaseDatosAplicacion();
  e.inventario = RegistroServicios::obtener<ServiciosCompania>()->DatosCompania().Inv;
  // The workstation may be missing; then idEstacion keeps its default and the computer's name
  // comes from the local machine below.
  if (const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion()) {
    e.idEstacion = ws->idWS();
    e.nombreEquipo = ws->NombreEquipo();
  }
  if (e.nombreEquipo.isEmpty()) e.nombreEquipo = InstanciaDB::NombreEquipoLocal();
  e.carpetaDocumentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  e.permiso = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, false);
  };
  e.permisoAvisando = [](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, QString(), QString(), false, true);
  };
  // The database is asked for again on each call, and without one the exceptions count as
  // inactive.
  e.excepcionesActivas = [] {
    clsDB* db = Core::BaseDatosAplicacion();
    return db && basSeriales::PermisosExcepcionSerialesActivos(*db);
  };
  // value() gives an empty text for an option that is not there, so a list with fewer than four
  // options can be passed as it is; its real size goes along as the count.
  e.preguntarOpciones = [](const QString& titulo, const QStringList& o, qint32 preseleccion) {
    return DialogosInstalados::PromptOpciones(false, static_cast<qint32>(o.size()), preseleccion, titulo, o.value(0),
                                              o.value(1), o.value(2), o.value(3));
  };
  // codigo goes in as the serial and is handed back as the item's code, but only when the search
  // reports a hit and encontrado is not empty. An empty result means that no item was found. The
  // inventory is captured by value, so it stays the one read above.
  e.itemDelSerial = [inv = e.inventario](const QString& serial) {
    QString codigo = serial, encontrado;
    bool hallado = false;
    ResolucionCodigoItem::BuscarItemPorSerial(inv, codigo, nullptr, encontrado, false, hallado);
    return hallado && !encontrado.isEmpty() ? codigo : QString();
  };
  return e;
}

// These permissions are read once and stay fixed for the life of the model. An environment without
// a permission function denies them all.
ModeloSerialesRenglones::ModeloSerialesRenglones(Entorno entorno) : e_(std::move(entorno)) {
  const auto permiso = [this](qint32 p) { return e_.permiso && e_.permiso(p); };
  p267_ = permiso(kPermisoInfoVentas);
  p269_ = permiso(kPermisoBuscarSalidas);
  p268_ = permiso(kPermisoInfoSalidas);
  p334_ = permiso(kPermisoCompletosChequeo);
  p349_ = permiso(kPermisoCompletosVentas);
}

void ModeloSerialesRenglones::EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine*) {
  // The builder is always the database's own: a look-up never mixes the
  // dialect of one engine with the connection of another.
  if (cDB) e_.db = cDB;
}

QString ModeloSerialesRenglones::titulo() const { return Seguridad::NombreProducto(); }

// ------------------------------------------------------------ modes

void ModeloSerialesRenglones::OrigenFormulario(qint32 valor) {
  origen_ = valor;
  chequeo_ = false;
  const bool exentos = e_.excepcionesActivas && e_.excepcionesActivas();
  const auto permiso = [this](qint32 p) { return e_.permiso && e_.permiso(p); };
  byPass_ = requerir_ = false;
  info_ = false;
  switch (valor) {
    case DocumentoSerial::kEntrada:
      byPass_ = exentos && permiso(kByPassEntrada);
      requerir_ = exentos && permiso(kRequerirEntrada);
      break;
    case DocumentoSerial::kSalida:
      byPass_ = exentos && permiso(kByPassSalida);
      requerir_ = exentos && permiso(kRequerirSalida);
      info_ = p269_;
      break;
    case DocumentoSerial::kVenta:
      byPass_ = exentos && permiso(kByPassVenta);
      requerir_ = exentos && permiso(kRequerirVenta);
      info_ = p267_;
      break;
    case DocumentoSerial::kChequeo:
      chequeo_ = true;
      info_ = true;
      directo_ = true;
      break;
    default:
      break;
  }
}

// ------------------------------------------------------------ lines

void ModeloSerialesRenglones::Limpiar() {
  lineas_.clear();
  actual_ = 0;
}

// The line is copied and its Completo worked out afresh, whatever the caller had set. Loading does
// not choose a current line, and deposito_ ends up as the warehouse of the last line loaded.
void ModeloSerialesRenglones::AgregarItem(const typeRenglonSeriales& nuevoItem) {
  typeRenglonSeriales r = nuevoItem;
  r.Completo = typeRenglonSeriales::SerialesCompletos(r);
  lineas_.push_back(r);
  deposito_ = r.Deposito;
}

// An index out of range leaves item untouched. Completo is worked out here with the rule of
// typeRenglonSeriales, as in AgregarItem, and not with the count of valid serials that recomputar
// uses while the window is open.
void ModeloSerialesRenglones::DevolverItem(qint32 i, typeRenglonSeriales& item) {
  if (i < 1 || i > NumeroRenglones()) return;
  typeRenglonSeriales& r = lineas_[i - 1];
  r.Completo = typeRenglonSeriales::SerialesCompletos(r);
  item = r;
}

// Entered and valid serials are counted apart: a line that requires 5 and holds 3, one of them
// with a failed check, gives ingresados 3, validos 2 and restantes 2. A serial marked as missing
// is not valid even when its state is kOK. An index out of range gives the default counters.
ModeloSerialesRenglones::Contadores ModeloSerialesRenglones::ContadoresRenglon(qint32 i) const {
  Contadores c;
  if (i < 1 || i > NumeroRenglones()) return c;
  const typeRenglonSeriales& r = Renglon(i);
  c.total = r.CantidadRequerida;
  c.ingresados = r.CantidadSeriales();
  for (qint32 j = 1; j <= r.CantidadSeriales(); ++j)
    if (r.Slot(j).Estado == EstadoSerial::kOK && !r.Slot(j).Faltante) ++c.validos;
  c.restantes = r.CantidadRequerida - c.ingresados;
  return c;
}

// Inside the window a line is complete when its valid serials fill it.
void ModeloSerialesRenglones::recomputar(qint32 i) {
  lineas_[i - 1].Completo = ContadoresRenglon(i).validos == lineas_[i - 1].CantidadRequerida;
  if (vista_.actualizarMarca) vista_.actualizarMarca(i);
}

qint32 ModeloSerialesRenglones::PrimerRenglonIncompleto() const {
  for (qint32 i = 1; i <= NumeroRenglones(); ++i)
    if (!Renglon(i).Completo) return i;
  return 0;
}

bool ModeloSerialesRenglones::TodosCompletos() const { return PrimerRenglonIncompleto() == 0; }

// ------------------------------------------------------------ adding

ModeloSerialesRenglones::ReglasDepartamento ModeloSerialesRenglones::reglasDepartamento(
    const QString& idItem) const {
  // The database is dereferenced without a test, so each caller makes sure that there is one. The
  // rule's type is the return value of the look-up; the label, mask and number of alternates come
  // back through the arguments.
  ReglasDepartamento r;
  r.idItem = idItem;
  r.tipo = basSeriales::ReglasSerialesDepartamento(idItem, *e_.db, r.rotulo, r.mascara, r.complementarios);
  return r;
}

bool ModeloSerialesRenglones::AgregarNuevoSerial(QString& texto, bool comoFaltante, bool conSonido, bool noLock) {
  return agregarSerial(texto, comoFaltante, conSonido, noLock, nullptr);
}

// The checks run in a fixed order: normalise, pick the line, apply the department's rule, test for
// room and duplicates, then look the serial up in the database. After that the serial is appended
// and its dialogs are shown. texto is changed in place, so the caller sees the form that was
// tried. leidas may carry rules already read, which spares a look-up for each serial of a range.
bool ModeloSerialesRenglones::agregarSerial(QString& texto, bool comoFaltante, bool conSonido, bool noLock,
                                            const ReglasDepartamento* leidas) {
  if (!hayActual() || !e_.db) return false;
  if (!noLock) bloquear(true);
  // The guard releases the lock on every early return. With noLock the caller holds the lock, as
  // AgregarRango does for a whole range, and the guard does nothing.
  struct Desbloqueo {
    ModeloSerialesRenglones* m;
    bool activo;
    ~Desbloqueo() {
      if (activo) m->bloquear(false);
    }
  } desbloqueo{this, !noLock};

  // Serials are codes: kept in capitals whatever the keyboard gave, as the
  // owners hand scanned ones over.
  texto = texto.trimmed().left(kLargoSerial).toUpper();
  if (texto.isEmpty()) return false;

  // In direct mode a serial known to belong to another item moves the entry to the first line of
  // that item. When no line has it, the current line stays and the later checks decide.
  if (directo_ && e_.itemDelSerial) {
    const QString item = e_.itemDelSerial(texto);
    if (!item.isEmpty() && item.compare(linea().idItem, Qt::CaseInsensitive) != 0) {
      for (qint32 i = 1; i <= NumeroRenglones(); ++i)
        if (Renglon(i).idItem.compare(item, Qt::CaseInsensitive) == 0) {
          actual_ = i;
          if (vista_.mostrarRenglon) vista_.mostrarRenglon(i);
          break;
        }
    }
  }

  // The direct mode above may have changed the line, so rules read beforehand are used only if
  // they still belong to the item of the current line.
  const ReglasDepartamento departamento =
      leidas && leidas->idItem.compare(linea().idItem, Qt::CaseInsensitive) == 0 ? *leidas
                                                                                  : reglasDepartamento(linea().idItem);
  const QString& mascara = departamento.mascara;
  const qint32 complementarios = departamento.complementarios;
  reglas_.TipoRegla(departamento.tipo);
  // The rule runs before the duplicate test and the look-up, so both work on the same text that is
  // stored in the line.
  if (!reglas_.Procesar(texto)) return false;
  linea().idMascara = mascara;

  // A full line refuses without a message, before any look-up of the serial's state is spent on
  // it.
  if (linea().CantidadSeriales() >= linea().CantidadRequerida) return false;
  if (SerialDuplicado(texto)) return false;

  qint32 estado = EstadoSerial::kErrorVerificar, codigo = -1;
  VerificarSerial(texto, estado, codigo);
  // With byPass_ a serial that failed its check is still added, but it keeps its real state, so
  // ContadoresRenglon does not count it as valid.
  if (estado != EstadoSerial::kOK && !byPass_) {
    ServicioMensajes::MsgBox(kSerialNoValido + texto + QLatin1Char('\n') + kRazon +
                                 ConsultasDocumento::TextoEstadoSerial(estado),
                             vb::OKOnly | vb::Critical, TituloVentana());
    return false;
  }

  // The index is copied because the window's callbacks below may change actual_; the rest of the
  // method has to keep working on the line that received the serial.
  const qint32 i = actual_;
  typeSerial s;
  s.Serial = texto;
  s.Hex = Core::ESNDecimalAHexadecimal(texto);
  s.Deposito = linea().Deposito;
  s.Estado = estado;
  s.Faltante = comoFaltante;
  s.idCiclo = 0;
  // Alternates are asked for only on goods entries. qMax turns a negative setting into none.
  s.NumeroAlternos = origen_ == DocumentoSerial::kEntrada ? qMax(0, complementarios) : 0;
  // The serial joins the line before its dialogs are shown, because their answers are written into
  // its slot. A refusal has to take it out again.
  lineas_[i - 1].Seriales.push_back(s);
  const qint32 slot = lineas_[i - 1].CantidadSeriales();

  if (conSonido && vista_.pitido) vista_.pitido();

  // A dialog of the serial's data or alternates is shown over a window that
  // paints itself again.
  const bool pregunta = (exigirMascara_ && !mascara.isEmpty()) || lineas_[i - 1].Slot(slot).NumeroAlternos >= 1;
  if (pregunta && desbloqueo.activo) {
    bloquear(false);
    // Disarms the guard, which would otherwise release the lock a second time at the end.
    desbloqueo.activo = false;
  }

  bool guardado = true;
  if (exigirMascara_ && !mascara.isEmpty()) {
    QStringList valores;
    // A window that offers no mask dialog counts as a refusal, so with exigirMascara_ set the
    // serial is not kept without its data.
    if (vista_.pedirMascara && vista_.pedirMascara(mascara, valores)) {
      lineas_[i - 1].Slot(slot).Valores = valores;
      lineas_[i - 1].NumeroValores = static_cast<qint32>(valores.size());
    } else {
      lineas_[i - 1].Slot(slot).Valores.clear();
      lineas_[i - 1].NumeroValores = 0;
      guardado = false;
    }
  }
  // Alternates are requested only after the mask data was accepted, and the answer must hold
  // exactly n of them: with 2 expected, a single one refuses the serial.
  if (guardado && lineas_[i - 1].Slot(slot).NumeroAlternos >= 1) {
    QStringList alternos;
    const qint32 n = lineas_[i - 1].Slot(slot).NumeroAlternos;
    if (vista_.pedirAlternos && vista_.pedirAlternos(texto, reglas_.TipoRegla(), n, alternos) &&
        alternos.size() == n) {
      lineas_[i - 1].Slot(slot).Alternos = alternos;
    } else {
      guardado = false;
    }
  }

  // Undoes the append made before the dialogs and redraws the line, so a refused serial neither
  // fills a place nor turns up later as a duplicate.
  if (!guardado) {
    lineas_[i - 1].Seriales.removeAt(slot);
    if (vista_.mostrarRenglon) vista_.mostrarRenglon(i);
    return false;
  }

  // The saved copy first: a window that accepts itself on the last serial
  // must not lose the one that filled it.
  if (chequeo_) {
    SerialesGuardados(*e_.db, e_.idEstacion).Guardar(texto, lineas_[i - 1].Deposito, true);
    restaurado_ = true;
    guardadosResueltos_ = false;
  }
  // On a full line Completo is worked out before renglonLleno is called, so a window that accepts
  // itself there finds the line's new state.
  if (lineas_[i - 1].CantidadSeriales() >= lineas_[i - 1].CantidadRequerida) {
    recomputar(i);
    if (vista_.renglonLleno) vista_.renglonLleno();
  } else {
    if (vista_.mostrarRenglon) vista_.mostrarRenglon(i);
    recomputar(i);
  }
  return true;
}

// Looks through every line, not just the current one and whatever its item, ignoring case.
// Alternates are compared only in slots that hold their full number. In a stock check the
// duplicate is refused without a message.
bool ModeloSerialesRenglones::SerialDuplicado(const QString& nuevoSerial) {
  bool duplicado = false;
  for (const typeRenglonSeriales& r : lineas_) {
    for (qint32 j = 1; j <= r.CantidadSeriales() && !duplicado; ++j) {
      const typeSerial& s = r.Slot(j);
      if (s.Serial.compare(nuevoSerial, Qt::CaseInsensitive) == 0) duplicado = true;
      if (!duplicado && s.Alternos.size() == s.NumeroAlternos)
        for (const QString& a : s.Alternos)
          if (a.compare(nuevoSerial, Qt::CaseInsensitive) == 0) duplicado = true;
    }
    if (duplicado) break;
  }
  if (duplicado && !chequeo_)
    ServicioMensajes::MsgBox(kDuplicado + nuevoSerial, vb::OKOnly | vb::Exclamation, titulo());
  return duplicado;
}

// The outcome to rely on is estado: both callers in this class read it and ignore the return
// value. It starts as kErrorVerificar, so leaving early for lack of a line or database counts as a
// failed check.
bool ModeloSerialesRenglones::VerificarSerial(const QString& texto, qint32& estado, qint32& codigoError) {
  estado = EstadoSerial::kErrorVerificar;
  codigoError = -1;
  if (!hayActual() || !e_.db) return false;
  const typeRenglonSeriales& r = linea();
  switch (origen_) {
    case DocumentoSerial::kEntrada:
      return basSeriales::VerificarSerialEntradaODevolucion(texto, estado, codigoError, *e_.db, r.idItem, false,
                                                            r.idMovimientoInventario);
    case DocumentoSerial::kSalida:
    case DocumentoSerial::kVenta:
    case DocumentoSerial::kChequeo: {
      // A negative quantity means that goods come back, so the serial is checked as a return
      // instead of being looked for among the available ones.
      if (r.Cantidad < 0)
        return basSeriales::VerificarSerialEntradaODevolucion(texto, estado, codigoError, *e_.db, r.idItem, true,
                                                              r.idMovimientoInventario);
      // A local copy goes into the call, so the line's own warehouse cannot be altered by it.
      QString deposito = r.Deposito;
      // A stored exit or sale checked again is checked without its own row:
      // the serial it took out is the document's own, not another's.
      return basSeriales::VerificarSerialDisponible(texto, estado, codigoError, *e_.db, r.idItem, deposito, false,
                                                    true, r.idMovimientoInventario);
    }
    case DocumentoSerial::kTraslado:
      verificarTraslado(texto, estado, codigoError);
      return false;
    default:
      estado = EstadoSerial::kErrorVerificar;
      codigoError = -1;
      return true;
  }
}

// Looks for the newest valid, not annulled movement that brought the serial in, either an entry
// with a positive quantity or a sale with a negative one, and whose stay is still open. Its
// current warehouse must be the one of the line: a serial now in DEF on a line that leaves TDA
// gives kDepositoIncorrecto. No such movement gives kNoRegistradoEntrada.
bool ModeloSerialesRenglones::verificarTraslado(const QString& serial, qint32& estado, qint32& codigoError) {
  estado = EstadoSerial::kErrorVerificar;
  codigoError = -1;
  const typeRenglonSeriales& r = linea();
  const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
  clsRecordset rs;
  // A query that fails shows no message of its own and leaves kErrorVerificar in estado, which
  // keeps it apart from a serial that was not found.
  if (!e_.db->AbrirRsParam(
          rs,
          QStringLiteral("SELECT MI.idMovimientoInventario, MI.Fecha, MISE.DepositoActual "
                         "FROM MovimientoInventario_A MI INNER JOIN MovimientoInventario_Seriales_A MISE "
                         "ON MI.idMovimientoInventario = MISE.idMovimientoInventario "
                         "WHERE MI.Inv = ? AND MISE.Serial = ? AND ((MI.Tipo = 0 AND MI.Cant > 0) OR "
                         "(MI.Tipo = 2 AND MI.Cant < 0)) AND MI.Valido = ") +
              s.sTrue() + QStringLiteral(" AND (MI.Anulado IS NULL OR MI.Anulado <> ") + s.sTrue() +
              QStringLiteral(") AND MISE.idItemCompuesto = ? AND MISE.idCiclo IS NULL "
                             "ORDER BY MI.Fecha DESC, MI.idMovimientoInventario DESC"),
          {s.ValorStrg(e_.inventario), s.ValorStrg(serial), s.ValorStrg(r.idItem)}, {.avisarError = false}))
    return false;
  if (rs.Eof()) {
    estado = EstadoSerial::kNoRegistradoEntrada;
    return false;
  }
  estado = rs.Texto(QStringLiteral("DepositoActual")).compare(r.Deposito, Qt::CaseInsensitive) == 0
               ? EstadoSerial::kOK
               : EstadoSerial::kDepositoIncorrecto;
  return estado == EstadoSerial::kOK;
}

// VerificarSerial works on the current line, so actual_ is moved through all the lines and put
// back at the end. Serials that now fail keep their place and only change state, which can make
// their line incomplete.
void ModeloSerialesRenglones::RefrescarEstadoSeriales() {
  const qint32 antes = actual_;
  for (qint32 i = 1; i <= NumeroRenglones(); ++i) {
    actual_ = i;
    for (qint32 j = 1; j <= lineas_[i - 1].CantidadSeriales(); ++j) {
      qint32 estado = EstadoSerial::kErrorVerificar, codigo = -1;
      VerificarSerial(lineas_[i - 1].Slot(j).Serial, estado, codigo);
      lineas_[i - 1].Slot(j).Estado = estado;
    }
    recomputar(i);
  }
  actual_ = antes;
}

// n is 1-based. A value below 1 means that nothing is selected and is answered with a message,
// while one past the end is refused silently.
bool ModeloSerialesRenglones::QuitarSerial(qint32 n) {
  if (n < 1) {
    ServicioMensajes::MsgBox(kSeleccioneElemento, vb::OKOnly | vb::Exclamation, TituloVentana());
    return false;
  }
  if (!hayActual() || linea().CantidadSeriales() < 1 || n > linea().CantidadSeriales()) return false;
  typeRenglonSeriales& r = linea();
  // Only a line already stored can have serials used by later documents. A row with idCiclo set
  // shows that the serial's stay has ended, so it may not be taken off the line. A failed query
  // refuses too, since the question stays open.
  if (r.idMovimientoInventario > 0 && e_.db) {
    const clsSQLSyntaxEngine& s = e_.db->Sintaxis();
    clsRecordset rs;
    if (!e_.db->AbrirRsParam(rs,
                             QStringLiteral("SELECT Serial FROM MovimientoInventario_Seriales_A WHERE "
                                            "idMovimientoInventario = ? AND Serial = ? AND idCiclo IS NOT NULL"),
                             {r.idMovimientoInventario, s.ValorStrg(r.Slot(n).Serial)}))
      return false;
    if (!rs.Eof()) {
      ServicioMensajes::MsgBox(kNoQuitarSerial, vb::OKOnly | vb::Exclamation, titulo());
      return false;
    }
  }
  r.Seriales.removeAt(n);
  r.Completo = false;
  if (vista_.actualizarMarca) vista_.actualizarMarca(actual_);
  if (vista_.mostrarRenglon) vista_.mostrarRenglon(actual_);
  return true;
}

// ------------------------------------------------------------ ranges

qint32 ModeloSerialesRenglones::ReglaRenglonActual() {
  if (!hayActual() || !e_.db) return ReglasSeriales::kNinguna;
  return reglasDepartamento(linea().idItem).tipo;
}

// Lists the serials between two ends by counting only the part in which they differ. From "A0098"
// to "A0102", with length 5 and no verification characters, the first difference is at position 3,
// so the tail has 3 digits and runs from 098 to 102 behind the fixed "A0", giving five serials.
// Ends in reverse order give an empty list.
QStringList ModeloSerialesRenglones::SerialesDelRango(const QString& desde, const QString& hasta, qint32 longitud,
                                                      qint32 verificacion, qint32 maximo,
                                                      const ReglasSeriales& reglas, bool* variacionLarga) {
  if (variacionLarga) *variacionLarga = false;
  const qint32 c = longitud - verificacion;
  // The verification characters at the end are left out of the count, and both ends must reach the
  // remaining length, or cutting them would give shorter bases than the arithmetic below expects.
  if (c < 1 || desde.size() < c || hasta.size() < c) return {};
  const QString base1 = desde.left(c), base2 = hasta.left(c);
  const qint32 comparados = static_cast<qint32>(desde.size()) - verificacion;
  // f is the 1-based position of the first difference. With equal ends it stays at the last
  // compared character, so a range of one serial still has a digit to count.
  qint32 f = comparados;
  for (qint32 k = 0; k < comparados && k < hasta.size(); ++k)
    if (desde[k] != hasta[k]) {
      f = k + 1;
      break;
    }
  const qint32 g = c - f + 1;
  // The limit is on the number of varying digits, not on how many serials the range holds. The
  // flag lets the caller tell this case from other empty results.
  if (g > kVariacionMaximaRango) {
    if (variacionLarga) *variacionLarga = true;
    return {};
  }
  bool ok1 = false, ok2 = false;
  const qint64 primero = base1.mid(f - 1).toLongLong(&ok1);
  const qint64 ultimo = base2.mid(f - 1).toLongLong(&ok2);
  // Letters in the varying part of either end make the conversion fail, and the range gives
  // nothing.
  if (!ok1 || !ok2 || base1.mid(f - 1).isEmpty()) return {};
  QStringList seriales;
  for (qint64 x = primero; x <= ultimo && seriales.size() < maximo; ++x) {
    // Padding to g digits keeps the leading zeros that the number lost: 98 becomes "098" when the
    // tail has 3 digits.
    const QString numero = Core::RellenarCeros(QString::number(x), g);
    const QString serial = reglas.CompletarSerial(base1.left(f - 1) + numero);
    // A serial that the rule cannot complete ends the list; those before it are kept.
    if (serial.isEmpty()) break;
    seriales << serial;
  }
  return seriales;
}

// Gives the number of serials added, or -1 when nothing was tried because there is no current line
// or the varying part is too long. So 0 means that the range was empty or that its first serial
// was refused.
qint32 ModeloSerialesRenglones::AgregarRango(const QString& desde, const QString& hasta, qint32 longitud,
                                             qint32 verificacion) {
  if (!hayActual()) return -1;
  // The department's rules are read once for the whole range.
  ReglasDepartamento departamento;
  departamento.tipo = ReglasSeriales::kNinguna;
  if (e_.db) departamento = reglasDepartamento(linea().idItem);
  reglas_.TipoRegla(departamento.tipo);
  bool larga = false;
  // The free places of the line limit the list: with 10 required and 7 entered, at most 3 serials
  // are generated. qMax covers a line that already holds more than it requires.
  const qint32 libres = linea().CantidadRequerida - linea().CantidadSeriales();
  const QStringList seriales =
      SerialesDelRango(desde, hasta, longitud, verificacion, qMax(0, libres), reglas_, &larga);
  if (larga) {
    ServicioMensajes::MsgBox(kVariacionLarga, vb::OKOnly | vb::Exclamation, TituloVentana());
    return -1;
  }
  if (vista_.procesarEventos) vista_.procesarEventos();
  // The lock is taken once for the whole range, and agregarSerial is told not to take it again for
  // each serial.
  bloquear(true);
  qint32 agregados = 0;
  const qint32 i = actual_;
  // Each serial is a copy, because agregarSerial may rewrite the text it receives.
  for (QString s : seriales) {
    // The adding moves on to the next line once this one is full: the range
    // stays on its own.
    actual_ = i;
    if (linea().CantidadSeriales() >= linea().CantidadRequerida) break;
    // The first refusal stops the range, and the serials added before it stay in the line.
    if (!agregarSerial(s, false, false, true, &departamento)) break;
    ++agregados;
  }
  bloquear(false);
  return agregados;
}

// ------------------------------------------------------------ accepting

bool ModeloSerialesRenglones::Aceptar() {
  if (requerir_ || TodosCompletos()) {
    acepto_ = true;
    return true;
  }
  // With byPass_ the user decides about the missing serials. No is the default button, and that
  // answer leaves acepto_ as it was.
  if (byPass_) {
    if (ServicioMensajes::MsgBox(kFaltanSeriales, vb::YesNo | vb::DefaultButton2 | vb::Exclamation, titulo()) ==
        vb::Yes) {
      acepto_ = true;
      return true;
    }
    return false;
  }
  ServicioMensajes::MsgBox(kFaltanValidos, vb::OKOnly | vb::Exclamation, TituloVentana());
  acepto_ = true;
  return true;
}
