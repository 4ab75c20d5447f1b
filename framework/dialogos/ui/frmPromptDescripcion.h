#pragma once
#include <QDialog>
#include <QString>

#include <memory>

#include "dialogos/CicloMayusculas.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TecladoTouch;
class clsDB;

// The free-text prompt: one text of bounded length in a multi-line box,
// above all the description of a document line or of an item. Besides
// plain typing it offers the case cycle on F3, eight predefined texts of the
// database on F5 to F12 (Shift saves the text on the key), the "[]"
// placeholders that Tab visits, and the on-screen keyboard of a touch
// workstation.
//
// It has no cancel: Cerrar, Esc, the close box and Enter (on an empty or
// wholly selected text) all close it keeping the edited text, trimmed, and
// the caller learns through Modificado whether it changed. Keys released
// before the text box first takes the focus (the key that opened the
// window) are ignored.
class frmPromptDescripcion : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 25019;
  static constexpr int kCadenaTextoGuardado = 36886;

  // db: the database of the predefined texts (the application's when null).
  explicit frmPromptDescripcion(QWidget* parent = nullptr, clsDB* db = nullptr);
  ~frmPromptDescripcion() override;

  // Sets the window up for one prompt: the text, the caption (the window's
  // own when empty) and the maximum length (0 or less: no limit). A window
  // kept by its caller is prepared again for each prompt.
  void PrepararForm(const QString& NuevaDescripcion, const QString& NuevoTitulo, qint32 MaximoCaracteres);
  // Binds the on-screen keyboard; without one, larger text for finger use.
  void ActivarTouch();
  // The text differs from the one PrepararForm gave (case counts).
  bool Modificado() const;
  QString Texto() const;

  // The text as closing leaves it: blanks off both ends, then every line
  // break and blank off both ends; tabs stay.
  static QString TextoAlCerrar(const QString& texto);

  // The whole prompt as callers make it: prepared, in the touch layout when
  // asked, shown modally over the owner; the text it holds once closed.
  // *modificado tells whether it changed.
  static QString PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximoCaracteres,
                                  QWidget* dueno, bool touch, bool* modificado = nullptr, clsDB* db = nullptr);

  QPlainTextEdit* txtDescripcionAlternativa() const { return txt_; }
  QLabel* Label1() const { return lblMaximo_; }
  QPushButton* Command1() const { return bCerrar_; }
  QWidget* pbTeclado() const { return pbTeclado_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 public slots:
  // Every way out closes keeping the text.
  void reject() override { Cerrar(); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Cerrar();
  void alCambiarTexto();
  void ponerTexto(const QString& texto);
  bool teclaSoltada(int tecla, Qt::KeyboardModifiers modificadores);
  void cicloMayusculas();
  void saltarMarcador();
  void cargarPredefinido(int tecla);
  void guardarPredefinido(int tecla);

  QPlainTextEdit* txt_ = nullptr;
  QLabel* lblMaximo_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QWidget* pbTeclado_ = nullptr;
  std::unique_ptr<TecladoTouch> teclado_;
  clsDB* db_ = nullptr;
  CicloMayusculas ciclo_;
  QString inicial_;
  // The text before the user's last edit, to undo one past the limit.
  QString previo_;
  int cursorPrevio_ = 0;
  qint32 maximo_ = 0;
  bool teclasBloqueadas_ = true;
  bool programatico_ = false;
  bool cerrando_ = false;
};
