#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>

#include "seriales/ReglasSeriales.h"
#include "seriales/typeRenglonSeriales.h"

class clsDB;
class clsSQLSyntaxEngine;

// What the serial entry window knows and decides, without a widget: the
// serialised lines of one document, the current one, the document kind with
// the checks and exemptions it brings, the adding of a serial with every
// check on its way, re-verification, removal, ranges, the list of available
// serials, the correction of a stored serial and a stock check's saved
// serials. The window shows this state and hands it the user's actions; the
// model reaches the window back only through Vista.
//
// Lines are numbered from 1 (renglonActual, Renglon(i)). Nothing here opens
// a transaction but the correction, and no question is asked while one is
// open.
class ModeloSerialesRenglones {
 public:
  // The running program's pieces the model uses; tests build their own.
  struct Entorno {
    clsDB* db = nullptr;  // the window's database (EstablecerDBSQL replaces it)
    QString inventario;   // the current branch's inventory
    QString idEstacion;   // this workstation (saved serials of a stock check)
    QString nombreEquipo;
    QString carpetaDocumentos;  // where the serials a restore could not enter are listed
    // A right of the session user, checked silently.
    std::function<bool(qint32 permiso)> permiso;
    // The same, telling the user when it is denied.
    std::function<bool(qint32 permiso)> permisoAvisando;
    // The serial exemptions apply ("SERPERXS").
    std::function<bool()> excepcionesActivas;
    // The choice dialog: 0 for none, else the option (1 based).
    std::function<qint32(const QString& titulo, const QStringList& opciones, qint32 preseleccion)> preguntarOpciones;
    // The item that alone carries the serial in the inventory; empty when
    // none or several.
    std::function<QString(const QString& serial)> itemDelSerial;

    static Entorno DeLaAplicacion();
  };

  // What the model asks of its window while it works; each may be empty.
  struct Vista {
    // Line i is the current one now: show it (serials, counters, title).
    std::function<void(qint32 i)> mostrarRenglon;
    // Line i's Completo changed: its check mark follows.
    std::function<void(qint32 i)> actualizarMarca;
    // The current line just got its last serial: move on (the window may
    // accept itself).
    std::function<void()> renglonLleno;
    // Several serials in a row: stop repainting until false.
    std::function<void(bool bloquear)> bloquear;
    // Lets pending window events run.
    std::function<void()> procesarEventos;
    std::function<void()> pitido;
    // The data-form values of a new serial under the mask; false when the
    // user gave none.
    std::function<bool(const QString& idMascara, QStringList& valores)> pedirMascara;
    // The alternate serials of a new serial on a goods entry, one per
    // complementary serial the department asks; false when cancelled.
    std::function<bool(const QString& serial, qint32 regla, qint32 numero, QStringList& alternos)> pedirAlternos;
  };

  // The counters shown for a line: required, valid (state 0 and not
  // missing) of entered, and those still to enter.
  struct Contadores {
    qint32 total = 0;
    qint32 validos = 0;
    qint32 ingresados = 0;
    qint32 restantes = 0;
  };

  // The permissions read when the window is created.
  static constexpr qint32 kPermisoInfoVentas = 267;
  static constexpr qint32 kPermisoInfoSalidas = 268;
  static constexpr qint32 kPermisoBuscarSalidas = 269;
  static constexpr qint32 kPermisoCompletosChequeo = 334;
  static constexpr qint32 kPermisoCompletosVentas = 349;
  static constexpr qint32 kPermisoCorregir = 272;
  // Exemptions by document: bypass the check, accept with serials missing.
  static constexpr qint32 kByPassEntrada = 26041, kByPassSalida = 26042, kByPassVenta = 26043;
  static constexpr qint32 kRequerirEntrada = 26038, kRequerirSalida = 26039, kRequerirVenta = 26040;

  static constexpr qint32 kLargoSerial = 75;
  static constexpr qint32 kVariacionMaximaRango = 5;

  // The texts the user reads.
  static QString TituloVentana();  // "Ver/Editar seriales"
  static const QString kFaltanSeriales;
  static const QString kFaltanValidos;
  static const QString kSeleccioneElemento;
  static const QString kNoQuitarSerial;
  static const QString kSerialNoValido;
  static const QString kRazon;
  static const QString kDuplicado;
  static const QString kVariacionLarga;
  static const QString kSerialCambiado;

  explicit ModeloSerialesRenglones(Entorno entorno);

  void EstablecerVista(Vista vista) { vista_ = std::move(vista); }
  void EstablecerDBSQL(clsDB* cDB, clsSQLSyntaxEngine* cSQL);
  clsDB* DB() const { return e_.db; }

  // ---- modes and permissions
  // The document kind (DocumentoSerial::Tipo) and what it brings.
  void OrigenFormulario(qint32 valor);
  qint32 OrigenFormulario() const { return origen_; }
  bool PermisoByPassVerificar() const { return byPass_; }
  bool PermisoRequerirSerial() const { return requerir_; }
  bool InfoHabilitado() const { return info_; }
  bool EsChequeo() const { return chequeo_; }
  void Directo(bool valor) { directo_ = valor; }
  bool Directo() const { return directo_; }
  void SoloLectura(bool valor) { soloLectura_ = valor; }
  bool SoloLectura() const { return soloLectura_; }
  void ExigirMascara(bool valor) { exigirMascara_ = valor; }
  bool ExigirMascara() const { return exigirMascara_; }
  void PreguntarAutoGuardar(bool valor) { preguntarAutoGuardar_ = valor; }
  bool PreguntarAutoGuardar() const { return preguntarAutoGuardar_; }
  bool Acepto() const { return acepto_; }
  void Acepto(bool valor) { acepto_ = valor; }

  // ---- lines
  void Limpiar();
  // Appends a copy, Completo recomputed; its warehouse becomes the window's.
  void AgregarItem(const typeRenglonSeriales& nuevoItem);
  // The line's record, Completo recomputed; untouched when i is no line.
  void DevolverItem(qint32 i, typeRenglonSeriales& item);
  qint32 NumeroRenglones() const { return static_cast<qint32>(lineas_.size()); }
  const typeRenglonSeriales& Renglon(qint32 i) const { return lineas_[i - 1]; }
  qint32 renglonActual() const { return actual_; }
  void renglonActual(qint32 i) { actual_ = i; }
  // The warehouse of the last line added (a stock check's saved serials).
  const QString& Deposito() const { return deposito_; }

  Contadores ContadoresRenglon(qint32 i) const;
  // The first line (in list order) that is not complete; 0 when none.
  qint32 PrimerRenglonIncompleto() const;
  bool TodosCompletos() const;

  // ---- serials
  // Adds one serial to the current line with every check; true when kept.
  // Texto comes back as it was checked (trimmed, cut, normalised).
  bool AgregarNuevoSerial(QString& texto, bool comoFaltante, bool conSonido, bool noLock);
  // The serial, or an alternate equal to it, is already on a line (told,
  // except in a stock check).
  bool SerialDuplicado(const QString& nuevoSerial);
  // The check of the document kind for the current line.
  bool VerificarSerial(const QString& texto, qint32& estado, qint32& codigoError);
  // Checks every serial of every line again.
  void RefrescarEstadoSeriales();
  // Removes serial n (1 based) of the current line; 0 when none is chosen.
  // False when refused (told why).
  bool QuitarSerial(qint32 n);

  // The rule type of the current line's item (its department).
  qint32 ReglaRenglonActual();
  // Adds the serials from desde to hasta (as the range dialog gives them)
  // to the current line until it is full or one is refused; the number
  // added, -1 when the range was refused.
  qint32 AgregarRango(const QString& desde, const QString& hasta, qint32 longitud, qint32 verificacion);
  // The serials a range gives, before any check: empty with *variacionLarga
  // when more than five characters vary, or when its ends are no numbers.
  static QStringList SerialesDelRango(const QString& desde, const QString& hasta, qint32 longitud,
                                      qint32 verificacion, qint32 maximo, const ReglasSeriales& reglas,
                                      bool* variacionLarga = nullptr);

  // The available serials of the current line to offer in the entry box;
  // false when the user may not see them. Without `preguntar` a right not
  // yet granted is not asked for (the list offered as a line is shown).
  bool SerialesDisponibles(QStringList& lista, bool preguntar = true);

  // Whether OK may close the window (asks when the exemption allows it);
  // sets Acepto when it does.
  bool Aceptar();

  // ---- stored serials and saved work
  // Changes a stored, still open serial of the item, asking for the new one.
  bool CorregirSerial(const QString& idItem, const QString& viejoSerial);
  // On a stock check's activation: enters the serials this workstation
  // saved for the window's warehouse, once.
  void RestaurarGuardados();
  bool Restaurado() const { return restaurado_; }
  // A restore is entering the saved serials (the window does not close
  // itself on the last one: the user reads the closing count first).
  bool Restaurando() const { return restaurando_; }
  // When the window goes away: keeps or lets go of the saved serials.
  void LimpiarGuardados();

 private:
  // The serial rules of an item's department, as one read gives them.
  struct ReglasDepartamento {
    QString idItem;
    qint32 tipo = 0;
    QString rotulo;
    QString mascara;
    qint32 complementarios = 0;
  };
  ReglasDepartamento reglasDepartamento(const QString& idItem) const;
  // AgregarNuevoSerial with the department's rules already read (those of
  // another item are read again).
  bool agregarSerial(QString& texto, bool comoFaltante, bool conSonido, bool noLock, const ReglasDepartamento* leidas);

  typeRenglonSeriales& linea() { return lineas_[actual_ - 1]; }
  bool hayActual() const { return actual_ >= 1 && actual_ <= NumeroRenglones(); }
  void recomputar(qint32 i);
  bool verificarTraslado(const QString& serial, qint32& estado, qint32& codigoError);
  QString titulo() const;
  void bloquear(bool b) {
    if (vista_.bloquear) vista_.bloquear(b);
  }

  Entorno e_;
  Vista vista_;
  ReglasSeriales reglas_;
  QVector<typeRenglonSeriales> lineas_;
  qint32 actual_ = 0;
  QString deposito_;
  qint32 origen_ = 0;
  bool byPass_ = false;
  bool requerir_ = false;
  bool info_ = false;
  bool chequeo_ = false;
  bool directo_ = false;
  bool soloLectura_ = false;
  bool exigirMascara_ = false;
  bool preguntarAutoGuardar_ = true;
  bool acepto_ = false;
  bool restaurado_ = false;
  bool restaurando_ = false;
  // The saved serials were settled since the last one was saved.
  bool guardadosResueltos_ = false;
  bool p267_ = false, p268_ = false, p269_ = false, p334_ = false, p349_ = false;
};
