#pragma once
#include <QString>
#include <QUrl>
#include <QtGlobal>

// The program's help on disk. The help-file setting still names a compiled
// help file ("AyudaVelmora.chm"); here each such file is a folder of HTML
// pages of the same name without the extension, beside it in the help
// folder (the folder "ayuda" of the program's own folder):
//
//   ayuda/AyudaVelmora/index.html          the first page and contents
//   ayuda/AyudaVelmora/indice.html         the index (optional)
//   ayuda/AyudaVelmora/contextos.tsv       context number <TAB> page
//   ayuda/AyudaVelmora/claves.tsv          keyword <TAB> page (optional)
//   ayuda/AyudaVelmora/archivos_hh/Velmora.txt   the fields' popup texts
//
// Pages are named relative to the book's folder; names that climb out of
// it ("..") or are absolute are refused.
class LibroAyuda {
 public:
  static const QString kPaginaInicial;   // "index.html"
  static const QString kPaginaIndice;    // "indice.html"
  static const QString kMapaContextos;   // "contextos.tsv"
  static const QString kMapaClaves;      // "claves.tsv"

  // The program's help folder; tests and installations may point it
  // elsewhere (empty goes back to the default).
  static QString CarpetaAyuda();
  static void EstablecerCarpetaAyuda(const QString& carpeta);

  // rutaArchivo: the help file's full path ("/opt/velmora/ayuda/AyudaVelmora.chm").
  explicit LibroAyuda(const QString& rutaArchivo);

  QString Carpeta() const { return carpeta_; }
  // The folder is there with its first page.
  bool Existe() const;

  QUrl PaginaInicial() const;
  QUrl PaginaIndice() const;
  // A page by its name in the book, with an optional "#fragment"; empty
  // when the name is empty, refused or the page is missing.
  QUrl Pagina(const QString& tema) const;
  // The page of a context number; empty when the number is not mapped.
  QUrl PaginaDeContexto(qint32 contexto) const;
  // The page of the first of the keywords (separated by ";") that the book
  // knows, compared without regard to case; empty when none.
  QUrl PaginaDeClave(const QString& claves) const;
  // Popup text number id of a popup file of the book; hayTexto tells
  // whether the file had that number.
  QString TextoEmergente(const QString& archivoEmergentes, qint32 id, bool& hayTexto) const;

 private:
  QString rutaSegura(const QString& relativa) const;
  QString buscarEnMapa(const QString& mapa, const QString& clave, Qt::CaseSensitivity mayusculas) const;

  QString carpeta_;
};
