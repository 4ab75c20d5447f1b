#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The free-text prompt: one text of bounded length in a multi-line box. It
// has no cancel: Cerrar, Esc, the close box and Enter (on an empty or wholly
// selected text) all close it keeping the edited text, trimmed, and the
// caller learns through Modificado whether it changed.
class frmPromptDescripcion : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kCadenaTitulo = 25019;

  explicit frmPromptDescripcion(QWidget* parent = nullptr);

  // Sets the window up for one prompt: the text, the caption (the window's
  // own when empty) and the maximum length (0: no limit).
  void PrepararForm(const QString& NuevaDescripcion, const QString& NuevoTitulo, qint32 MaximoCaracteres);
  // Larger text for finger use.
  void ActivarTouch();
  // The text differs from the one PrepararForm gave (case counts).
  bool Modificado() const;
  QString Texto() const;

  // The text as closing leaves it: blanks off both ends, then every line
  // break and blank off both ends; tabs stay.
  static QString TextoAlCerrar(const QString& texto);

  QPlainTextEdit* txtDescripcionAlternativa() const { return txt_; }
  QLabel* Label1() const { return lblMaximo_; }
  QPushButton* Command1() const { return bCerrar_; }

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
  void limitarLargo();

  QPlainTextEdit* txt_ = nullptr;
  QLabel* lblMaximo_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QString inicial_;
  qint32 maximo_ = 0;
  bool cerrando_ = false;
};
