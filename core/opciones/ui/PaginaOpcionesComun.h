#pragma once
#include "opciones/ui/PaginaOpciones.h"

#include <QString>

#include <optional>

#include "opciones/enumIndiceOpcionesSistema.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class FiltroCampos;

// What the pages of this computer's and the global settings share: building
// their controls, reading and writing options, variables and registry
// values, number boxes, and turning every control read-only when the user
// may not edit.
class PaginaOpcionesComun : public PaginaOpciones {
 public:
  // Raised by the option writers when the store refuses a value.
  static constexpr int kErrorGuardarOpciones = -2147221249;

  explicit PaginaOpcionesComun(QWidget* parent = nullptr);

  // The page's controls accept edits (the window's edit right).
  bool edicionPermitida() const { return edicion_; }

 protected:
  QVBoxLayout* cuerpo() const { return cuerpo_; }
  QLabel* texto(const QString& t, QVBoxLayout* dentro = nullptr);
  QCheckBox* casilla(const QString& t, const QString& nombre, QVBoxLayout* dentro = nullptr);
  QComboBox* lista(const QStringList& entradas, const QString& nombre);
  // A box for a whole number that cannot be negative.
  QLineEdit* cajaNumero(const QString& nombre);
  QLineEdit* cajaTexto(const QString& nombre);
  // Emits modificado when a control made by the helpers above changes.
  void avisarCambios(QWidget* control);

  // Applies the edit right to every control of the page; call at the end of Cargar.
  void aplicarEdicion(bool permitir);

  // --- Options: read and written at once (EnVivo).
  static void CargarCasillaOpcion(const ContextoOpciones& c, QCheckBox* chk, enumIndiceOpcionesSistema indice);
  static qint32 NumeroOpcion(const ContextoOpciones& c, enumIndiceOpcionesSistema indice);
  static QString TextoOpcion(const ContextoOpciones& c, enumIndiceOpcionesSistema indice);
  // False (and the error shown) when the store refused.
  static bool GuardarCasillaOpcion(const ContextoOpciones& c, QCheckBox* chk, enumIndiceOpcionesSistema indice);
  static bool GuardarOpcionNumero(const ContextoOpciones& c, qint32 valor, enumIndiceOpcionesSistema indice);
  static bool GuardarOpcionTexto(const ContextoOpciones& c, const QString& valor, enumIndiceOpcionesSistema indice);

  // --- Database variables kept as numbers; none when missing.
  static std::optional<qint32> LeerVariableNumero(const ContextoOpciones& c, const QString& id);
  static bool GuardarVariableNumero(const ContextoOpciones& c, const QString& id, qint32 valor);

  // --- Numbers of the program's registry key (HKEY_LOCAL_MACHINE).
  static qint32 LeerRegistroNumero(const ContextoOpciones& c, const QString& seccion, const QString& nombre,
                                   qint32 porDefecto);
  // False (and the error shown) when the value could not be written.
  static bool GuardarRegistroNumero(const ContextoOpciones& c, const QString& seccion, const QString& nombre,
                                    qint32 valor);

  // The 32-bit number a box holds, or none (the error shown, the focus put
  // back in the box) when it holds none; etiqueta names the box.
  std::optional<qint32> numeroDeCaja(const ContextoOpciones& c, QLineEdit* caja, const QString& etiqueta);

  static void mostrarErrorGuardar(const ContextoOpciones& c);

 private:
  QVBoxLayout* cuerpo_;
  FiltroCampos* filtro_;
  bool edicion_ = false;
};
