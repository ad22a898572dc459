// The families of name sounds and the countries that draw on them. A
// family's surnames are invented from a start and an end, or, where such
// joins do not read as names, taken from its whole surnames; a few of them
// happen to be ordinary surnames, which is as it should be, but the famous
// ones of the game are left out by the list at the end.

#include "name_families.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <strings.h>

// Every family of name sounds, built once on the first call and then kept unchanged for the rest
// of the run, so the references and pointers taken into it stay valid. Each entry gives, in order,
// the family key, its given names, the surname starts, the surname ends, and the flag that
// joinsWell reads as clusters. There are 28 families with 28 distinct keys. Nine of them are
// cluster families (english, scottish, irish, afrikaans, caribbean, dutch, nordic, german,
// cantonese), where any two consonants may meet at a join. The other nineteen keep the
// open-syllable rules.
const std::vector<NameFamily>& nameFamilies()
{
    // A function-local static: the vector is constructed once, on the first call, and the language
    // makes that first initialisation thread-safe. Starts and ends are only ever joined by
    // familyMakesSurname for the four families that have no whole-surname list in wholeSurnamesOf
    // (english, sinhalese, melanesian, fijian).
    static const std::vector<NameFamily> list = {
        {"english",
         {"James", "Thomas", "Oliver", "Harry", "George", "Jack", "Samuel", "Daniel", "Matthew", "Benjamin", "Luke",
          "Joseph", "William", "Edward", "Henry", "Charlie", "Alex", "Ben", "Tom", "Chris", "Mark", "Andrew", "Paul",
          "Simon", "Nathan", "Ryan", "Liam", "Adam", "Josh", "Michael", "Richard", "Stuart", "Graham", "Neil",
          "Peter", "David", "Jonathan", "Toby", "Freddie", "Dominic", "Hugh", "Rupert", "Owen", "Lewis", "Jamie",
          "Sam", "Tim", "Nick", "Phil", "Robert", "Mitchell", "Bradley", "Scott", "Joel", "Cameron", "Dean"},
         {"Ash", "Brad", "Brook", "Chad", "Cold", "Craw", "Dal", "Elm", "Fair", "Farn", "Gold", "Hal", "Hart",
          "Hather", "Kings", "Lang", "Mar", "Mid", "Mill", "North", "Oak", "Pem", "Ral", "Red", "Rush", "Sel",
          "Stan", "Thorn", "Wal", "Wel", "Whit", "Wood", "Yar", "Ship", "Hol", "Ford", "Ken", "Lin", "Sand", "Thurl"},
         {"ford", "by", "combe", "ridge", "ham", "ley", "wick", "more", "stone", "field", "worth", "ton", "well", "den",
          "croft", "hurst", "gate", "wood", "dale", "cote"}, true},
        {"scottish",
         {"Callum", "Angus", "Fraser", "Ewan", "Ross", "Iain", "Hamish", "Alasdair", "Duncan", "Gregor", "Murray",
          "Kyle", "Euan", "Finlay", "Lachlan", "Struan", "Craig", "Gavin", "Kenneth", "Archie", "Rory", "Blair"},
         {"MacAl", "MacBrod", "MacCor", "MacDow", "MacFarl", "MacGill", "MacIn", "MacKell", "MacLar", "MacNair",
          "MacRann", "MacTav", "Dun", "Kin", "Bal", "Craig", "Glen", "Aber", "Inver", "Strath"},
         {"ish", "ane", "ie", "och", "lay", "ross", "more", "an", "dale", "lie", "ton", "ay"}, true},
        {"irish",
         {"Cian", "Niall", "Eoin", "Conor", "Declan", "Seamus", "Darragh", "Ronan", "Padraig", "Fintan", "Cormac",
          "Donal", "Kieran", "Brendan", "Aidan", "Colm", "Diarmuid", "Ruairi", "Shane", "Tadhg", "Barry", "Gareth"},
         {"O'Carr", "O'Dun", "O'Fall", "O'Mull", "O'Rour", "O'Sull", "McGar", "McKen", "McLough", "McNam", "Dono",
          "Flan", "Gall", "Kee", "Mull", "Rea", "Tier", "Dool", "Quil", "Brann"},
         {"agan", "ahy", "ery", "ane", "ley", "igan", "ogue", "an", "ihan", "ally", "oran", "ey"}, true},
        {"afrikaans",
         {"Pieter", "Johan", "Francois", "Hendrik", "Jacques", "Gerhard", "Willem", "Riaan", "Dewald", "Theunis",
          "Morne", "Wian", "Heinrich", "Stefan", "Jannie", "Kobus", "Ruan", "Louis", "Andries", "Christo", "Marco",
          "Wessel", "Schalk", "Dirk", "Janneman", "Gideon", "Hardus", "Neels"},
         {"Bos", "Brink", "Claas", "Fer", "Grob", "Hav", "Jou", "Kemp", "Lou", "Mal", "Nau", "Olivi", "Pien", "Rous",
          "Ter", "Uys", "Vil", "Wes", "Zyl", "Bot", "Coet", "Duv", "Ess", "Hat"},
         {"ter", "man", "hoff", "ouw", "sen", "ma", "burg", "stra", "ier", "ert", "nel", "kamp", "haas", "stein"}, true},
        {"indian",
         {"Rahul", "Arjun", "Vikram", "Rohan", "Aditya", "Karan", "Siddharth", "Anil", "Sunil", "Rajesh", "Ajay",
          "Vijay", "Amit", "Nikhil", "Pranav", "Varun", "Ishan", "Harsh", "Deepak", "Manoj", "Sanjay", "Gaurav",
          "Akash", "Yash", "Kunal", "Abhishek", "Naveen", "Suresh", "Mohit", "Ankit", "Ravi", "Kartik", "Shreyas",
          "Tanmay", "Venkat", "Prasad", "Mayank", "Sameer", "Dhruv", "Ritesh"},
         {"Agar", "Bhan", "Chaud", "Desh", "Gaik", "Jad", "Kul", "Mahaj", "Nai", "Pand", "Rath", "Sahn", "Tiw",
          "Upad", "Vard", "Bhat", "Kam", "Mish", "Sriv", "Raghu", "Kris", "Venk", "Nat", "Subra", "Gop"},
         {"kar", "wal", "ia", "ari", "ani", "ekar", "nath", "war", "raj", "ade", "esh", "urkar", "deo", "ule"}, false},
        {"pakistani",
         {"Ahmed", "Bilal", "Fahad", "Hamza", "Haris", "Junaid", "Kamran", "Mohsin", "Naveed", "Owais", "Qasim",
          "Saad", "Salman", "Tariq", "Umar", "Usman", "Waqas", "Zubair", "Adnan", "Faisal", "Asad", "Danish",
          "Irfan", "Sohail", "Nasir", "Aamir", "Khurram", "Ali", "Hassan", "Zeeshan"},
         {"Aft", "Bash", "Dur", "Far", "Ghaz", "Hab", "Iqb", "Jav", "Khal", "Lat", "Mahm", "Naz", "Qur", "Rash",
          "Shah", "Tah", "Usm", "Wah", "Zah", "Sadd"},
         {"ab", "ani", "eer", "ood", "id", "ar", "ullah", "eed", "at", "zai", "an", "ir"}, false},
        {"afghan",
         {"Hashmat", "Najib", "Rahmat", "Noor", "Karim", "Samiullah", "Shafiq", "Dawlat", "Fazal", "Zahir",
          "Hamid", "Sharaf", "Javed", "Ihsan", "Farid", "Nangialai", "Wafadar", "Ikram", "Yamin", "Azmat"},
         {"Ahmad", "Sadi", "Wardi", "Noor", "Safi", "Ghori", "Tokh", "Baraki", "Jabar", "Popal", "Hotak", "Sultan"},
         {"zai", "khel", "i", "yar", "ullah", "wal"}, false},
        {"sinhalese",
         {"Kasun", "Chamara", "Dinesh", "Lahiru", "Nuwan", "Tharindu", "Isuru", "Pathum", "Ramesh", "Sachith",
          "Chathura", "Asela", "Danushka", "Janith", "Niroshan", "Prabath", "Shehan", "Upul", "Vishwa", "Roshen",
          "Dimuth", "Lakshan", "Sahan", "Chanaka", "Kavindu", "Minod", "Ashen", "Buddhika", "Chamika", "Dilan",
          "Hasitha", "Isira", "Madushan", "Nipun", "Pasindu", "Ravindu"},
         {"Abey", "Bandara", "Dissa", "Ekana", "Gune", "Hetti", "Jaya", "Kala", "Liyana", "Muna", "Rana", "Thila",
          "Weera", "Wije", "Amara", "Kulu", "Dharma", "Sama", "Wanni", "Rupa"},
         {"sekara", "singhe", "ratne", "wardene", "tunga", "kone", "pala", "suriya", "nayake", "wickrama", "dasa",
          "gama"}, false},
        {"bengali",
         {"Arif", "Rakib", "Sabbir", "Tanvir", "Nazmul", "Anamul", "Shafiul", "Mahmud", "Farhad", "Jahid", "Nasir",
          "Rony", "Sohag", "Tareq", "Ziaur", "Mizanur", "Habibur", "Shakil", "Towhid", "Afif", "Nurul", "Saif",
          "Mehedi", "Rubayet", "Shahadat", "Kamrul", "Rashed", "Shamim", "Jubayer", "Monir", "Sajid",
          "Ariful", "Nayeem", "Rifat", "Sumon", "Tanzid"},
         {"Hoss", "Rahm", "Kab", "Chowd", "Sark", "Taluk", "Moll", "Bhuiy", "Maj", "Munsh", "Pram", "Sikd", "Bisw",
          "Mond", "Akh", "Ansar", "Hald", "Shikd"},
         {"ain", "an", "hury", "der", "uddin", "umder", "ik", "ul", "dar"}, false},
        {"caribbean",
         {"Marlon", "Shamar", "Jermaine", "Devon", "Andre", "Kemar", "Tyrone", "Delroy", "Carlton", "Nkrumah",
          "Keon", "Odean", "Javon", "Akeem", "Romario", "Kavem", "Sheldon", "Jason", "Leon", "Nicholas", "Travis",
          "Kyle", "Rayon", "Jomel", "Alzarri", "Kirk", "Dwight", "Omari", "Tagenarine", "Kjorn"},
         {"Ambl", "Brat", "Cumb", "Edm", "Gabb", "Hind", "Joll", "Lew", "Marst", "Pow", "Samp", "Tann", "Walk",
          "Greav", "Holl", "Bish", "Gord", "Simp", "Fletch", "Carr", "Doug", "Kings", "Nedd", "Bourn", "Osb"},
         {"ose", "waite", "ins", "ards", "ley", "ings", "son", "hall", "ell", "ston", "er", "ington"}, true},
        {"indocaribbean",
         {"Ramnaresh", "Devendra", "Shiv", "Vishaul", "Rajindra", "Veerasammy", "Sunil", "Imran", "Amit",
          "Narsingh", "Anand", "Ravi", "Dinanath", "Kamal", "Ryan", "Zaheer", "Anil", "Vishal", "Permaul"},
         {"Ram", "Pers", "Deon", "Sing", "Bhag", "Chatt", "Maha", "Sook", "Budh", "Dhan", "Jaggar", "Ragh"},
         {"dass", "ad", "aram", "nauth", "charan", "lal", "deo", "sammy", "persad"}, false},
        {"shona",
         {"Tendai", "Tafadzwa", "Tinashe", "Farai", "Kudzai", "Takudzwa", "Tapiwa", "Nyasha", "Blessing",
          "Brighton", "Prosper", "Wellington", "Tawanda", "Simbarashe", "Tonderai", "Munyaradzi", "Kuda",
          "Innocent", "Learnmore", "Tatenda", "Tanaka", "Clive", "Trevor", "Tinotenda"},
         {"Chi", "Mu", "Ma", "Nya", "Zvi", "Mav", "Mak", "Chin", "Mur", "Mut", "Gum", "Mar", "Nda", "Shu", "Dzi",
          "Mash"},
         {"kwanda", "tasa", "renga", "vanhu", "kumbe", "ndoro", "nyama", "dziwa", "punga", "rira", "nhamo", "wanza",
          "hwehwe", "pfumo"}, false},
        {"ndebele",
         {"Sibusiso", "Themba", "Sipho", "Mthokozisi", "Nkosana", "Bongani", "Lungile", "Mandla", "Sizwe",
          "Vusumuzi", "Nqobizitha", "Thulani", "Zenzo", "Ayanda", "Dumisani", "Mbekezeli"},
         {"Ndlo", "Nko", "Mpo", "Sib", "Mathe", "Ngw", "Mla", "Dube", "Khu", "Nca", "Sit", "Moy"},
         {"vu", "mo", "ndo", "bhi", "thwa", "lazi", "nyana", "ela", "mbo", "shana"}, false},
        {"dutch",
         {"Jan", "Pieter", "Bas", "Ruud", "Wesley", "Thijs", "Daan", "Bram", "Sander", "Joost", "Floris", "Tim",
          "Max", "Roelof", "Stijn", "Tobias", "Wouter", "Jelle", "Koen", "Maarten"},
         {"Brink", "Groen", "Hoog", "Kloos", "Mees", "Rijn", "Stoel", "Veld", "Wijk", "Zand", "Bosch", "Dekk",
          "Hout", "Smeel", "Vries"},
         {"man", "huis", "stra", "ink", "ers", "hof", "veld", "berg", "kamp", "ma"}, true},
        {"nordic",
         {"Mads", "Frederik", "Rasmus", "Anders", "Jonas", "Mikkel", "Kasper", "Emil", "Lasse", "Nikolaj",
          "Christian", "Henrik", "Jesper", "Bo", "Morten", "Torben", "Casper", "Oliver"},
         {"Ander", "Chris", "Fred", "Hans", "Jen", "Lar", "Niel", "Peder", "Ras", "Sor", "Thom", "Mik", "Berg",
          "Dahl", "Lund", "Krog", "Vest", "Holm"},
         {"sen", "gaard", "strup", "holm", "lund", "borg", "rup", "bak", "toft"}, true},
        {"italian",
         {"Marco", "Luca", "Matteo", "Andrea", "Davide", "Federico", "Alessandro", "Gianluca", "Stefano", "Simone",
          "Paolo", "Riccardo", "Lorenzo", "Giacomo"},
         {"Bel", "Cam", "Del", "Fer", "Gal", "Lomb", "Mar", "Ross", "Sant", "Vit", "Bar", "Cost", "Pell", "Tor"},
         {"ini", "etti", "ucci", "elli", "one", "ato", "ari", "ese"}, false},
        {"german",
         {"Lukas", "Jonas", "Felix", "Maximilian", "Tobias", "Stefan", "Jan", "Niklas", "Florian", "Moritz",
          "Sebastian", "Dominik", "Matthias", "Jens"},
         {"Baum", "Berg", "Eich", "Fisch", "Hoff", "Kell", "Lang", "Reich", "Schmitt", "Stein", "Vogt", "Wein",
          "Zimm", "Brand"},
         {"mann", "er", "hardt", "inger", "berger", "bach", "feld", "haus", "ke"}, true},
        {"spanish",
         {"Agustin", "Mateo", "Santiago", "Facundo", "Nicolas", "Tomas", "Joaquin", "Lucas", "Martin", "Federico",
          "Ignacio", "Gonzalo", "Diego", "Pablo"},
         {"Al", "Ben", "Cas", "Fer", "Gar", "Gon", "Her", "Lop", "Mar", "Per", "Rod", "Sanch", "Vaz", "Dom", "Ib",
          "Ort"},
         {"ez", "ares", "ero", "ado", "illo", "ino", "az", "eda", "uez"}, false},
        {"melanesian",
         {"Lega", "Tony", "Charles", "Norman", "Kila", "Vani", "Mahuru", "Jason", "Riley", "Kabua", "Hiri",
          "Damien", "Sese", "Boio", "Kiplin", "Gere", "Nosaina", "Patrick"},
         {"Va", "Si", "Ka", "Mo", "Ra", "Ga", "Ta", "Ke", "Lo", "Ni", "Pu", "Vu", "Tu", "Ma"},
         {"la", "ka", "ru", "ua", "rea", "ni", "vula", "kana", "bua", "tau", "ora", "laka", "kila"}, false},
        {"fijian",
         {"Josefa", "Peni", "Semi", "Viliame", "Jone", "Sailosi", "Eroni", "Waisale", "Ilai", "Apisai", "Sitiveni",
          "Tevita", "Isikeli", "Maciu"},
         {"Nai", "Rabu", "Tui", "Vaka", "Wai", "Rato", "Koro", "Sau", "Bula", "Dela", "Lede"},
         {"vola", "ka", "lagi", "tawa", "valu", "ba", "ruru", "dua", "kula", "sese"}, false},
        {"eastafrican",
         {"Collins", "Steve", "Nehemiah", "Shem", "Lucas", "Emmanuel", "Dennis", "Martin", "Brian", "Kennedy",
          "Elijah", "Moses", "Isaac", "Joshua", "Juma", "Baraka", "Hamisi", "Frank", "Ronald", "Deus", "Cosmas"},
         {"Odh", "Ony", "Och", "Okw", "Ogu", "Owi", "Omo", "Otu", "Mu", "Ka", "Wa", "Nsu", "Kiy", "Mw", "Ki", "Ju"},
         {"ambo", "ango", "iro", "ola", "ende", "ongo", "ieno", "ere", "kasa", "wanga", "yimba", "bugo", "sumba",
          "enge", "aru"}, false},
        {"westafrican",
         {"Adebayo", "Chukwuemeka", "Olumide", "Emeka", "Segun", "Tunde", "Chinedu", "Obinna", "Kayode",
          "Ifeanyi", "Sulaimon", "Daniel", "Peter", "Isaac", "Vincent", "Ademola", "Joshua", "Samuel"},
         {"Ade", "Olu", "Oke", "Chukwu", "Nwa", "Oko", "Ayo", "Obi", "Ogun", "Ezeh", "Aki", "Ibe"},
         {"yemi", "bayo", "nna", "eke", "wale", "dele", "ji", "ola", "nso", "kunle", "chi"}, false},
        {"arabic",
         {"Mohammed", "Khalid", "Rashid", "Sultan", "Hamad", "Faisal", "Nasser", "Salim", "Saeed", "Hamdan",
          "Majid", "Yousuf", "Abdulla", "Jasim", "Mansoor", "Obaid"},
         {"Al-Har", "Al-Mans", "Al-Shams", "Al-Bal", "Al-Kaab", "Al-Nuaim", "Al-Rash", "Al-Zaab", "Al-Marz",
          "Al-Dhah"},
         {"i", "oori", "ari", "ushi", "ani", "eri"}, false},
        {"nepali",
         {"Paras", "Gyanendra", "Binod", "Sompal", "Dipendra", "Kushal", "Rohit", "Karan", "Sharad", "Basanta",
          "Lalit", "Anil", "Pradeep", "Aasif", "Sagar", "Kamal", "Bibek", "Arjun", "Subash", "Pawan"},
         {"Bhan", "Thap", "Shres", "Gur", "Adhik", "Pok", "Rij", "Bhatt", "Kham", "Sher", "Tam", "Lim", "Dhak",
          "Pokh"},
         {"ari", "tha", "ung", "ali", "hrel", "al", "ang", "ai", "bu", "arel"}, false},
        {"cantonese",
         {"Ka Ho", "Chun Yin", "Tsz Hin", "Wai Lok", "Ho Fai", "Man Kit", "Kin Ming", "Yat Long", "Chi Wing",
          "Pak Hei", "Hoi Lam", "Ming Kit", "Sze Chun", "Lok Yin", "Tin Chi", "Kwan Ho"},
         {"Ch", "W", "L", "Ts", "Y", "K", "P", "S", "F", "M", "T", "H"},
         {"an", "ong", "au", "ung", "ip", "ang", "ak", "eung", "uen", "oon", "iu", "o"}, true},
        {"maori",
         {"Wiremu", "Rawiri", "Hemi", "Manaia", "Tamati", "Nikau", "Rangi", "Hohepa", "Tipene", "Mikaere",
          "Ihaia", "Kauri", "Tama", "Matiu", "Piripi", "Anaru", "Tane", "Arama"},
         {"Te", "Ta", "Wha", "Ka", "Ra", "Pa", "Ma", "Ti", "Ko", "Hu"},
         {"rangi", "kere", "wai", "hiti", "pou", "tahi", "nui", "roa"}, false},
        {"pacific",
         {"Sione", "Ioane", "Pita", "Malakai", "Sefa", "Viliami", "Tomasi", "Semisi", "Lafaele", "Siaosi",
          "Tevita", "Losa", "Fetu", "Mose", "Paulo", "Iosefa"},
         {"Tui", "Fa", "Le", "Ma", "Ta", "Va", "Fo", "Si", "Lu", "Au"},
         {"lagi", "noti", "aua", "uga", "pou", "fita", "mua", "ali"}, false},
        {"malay",
         {"Ahmad", "Muhammad", "Syazrul", "Aminuddin", "Khairul", "Hafiz", "Faris", "Azman", "Nazrul", "Rizal",
          "Shahrul", "Zulkifli", "Anwar", "Danial", "Harith", "Irfan", "Najmi", "Azri"},
         {"Id", "Ram", "Ism", "Az", "Sal", "Hash", "Kam", "Nor", "Zul", "Rah", "Had", "Yus", "Ibr"},
         {"rus", "li", "ail", "man", "lan", "im", "arudin", "kifli", "din", "of", "ahim"}, false},
    };
    // A reference to the single static table, never a fresh copy, so callers that keep it see the
    // same const data for the whole run.
    return list;
}

// Linear search by exact, case-sensitive key. Because the keys are distinct, the first match is
// the only one. The pointer refers into the static table of nameFamilies and stays valid for the
// run. A key that differs only in case, such as "English", finds nothing and yields nullptr, which
// callers must check before use.
const NameFamily* findNameFamily(const std::string& key)
{
    // The loop binds each family by reference, so the address returned is that of the table's own
    // element; taking the address of a loop copy would leave a dangling pointer.
    for (const NameFamily& family : nameFamilies()) {
        // Compares the whole key, so a prefix such as "indo" matches neither "indian" nor
        // "indocaribbean".
        if (key == family.key)
            return &family;
    }
    // No family has the key; callers get nullptr rather than a default family.
    return nullptr;
}

namespace {

// A country's name, as familySharesOf is asked for it, paired with the name families its people
// are drawn from and each family's weight.
struct CountryShares {
    // Matched exactly and case-sensitively against the name passed to familySharesOf, so
    // abbreviations such as "UAE" and "USA" must be asked for in exactly this spelling.
    const char* country;
    // Pairs of family key and weight. Every key here names one of the 28 families of nameFamilies,
    // each of the 28 families appears in at least one row, and the weights of every row add to
    // 100.
    std::vector<FamilyShare> shares;
};

// Each country's names as a cricket follower knows its sides: the British
// sounds of England and the Antipodes, Afrikaans and English in South
// Africa, the subcontinent's own, the Caribbean's (with its Indian
// families), Shona, Ndebele and English in Zimbabwe, and the mixed sides of
// the smaller cricketing countries, many of them of South Asian descent.
const std::vector<CountryShares>& countryShares()
{
    // Built once on first use, like the family table. Some rows repeat the same mix for different
    // countries: Kenya and Uganda share one, and Jersey and Guernsey share another. The first row
    // whose name matches is the one returned.
    static const std::vector<CountryShares> table = {
        {"England", {{"english", 85}, {"scottish", 8}, {"irish", 7}}},
        {"Australia", {{"english", 70}, {"scottish", 15}, {"irish", 15}}},
        {"South Africa", {{"afrikaans", 50}, {"english", 50}}},
        {"India", {{"indian", 100}}},
        {"Sri Lanka", {{"sinhalese", 100}}},
        {"Pakistan", {{"pakistani", 100}}},
        {"New Zealand",
         {{"english", 48}, {"scottish", 14}, {"irish", 6}, {"maori", 14}, {"pacific", 9}, {"indian", 9}}},
        {"West Indies", {{"caribbean", 80}, {"indocaribbean", 20}}},
        {"Bangladesh", {{"bengali", 100}}},
        {"Zimbabwe", {{"shona", 50}, {"ndebele", 20}, {"english", 30}}},
        {"Ireland", {{"irish", 75}, {"english", 15}, {"scottish", 10}}},
        {"Afghanistan", {{"afghan", 100}}},
        {"Scotland", {{"scottish", 75}, {"english", 15}, {"pakistani", 10}}},
        {"Netherlands", {{"dutch", 75}, {"english", 10}, {"afrikaans", 5}, {"pakistani", 10}}},
        {"Kenya", {{"eastafrican", 75}, {"indian", 25}}},
        {"Canada", {{"indian", 35}, {"pakistani", 25}, {"caribbean", 25}, {"english", 15}}},
        {"Namibia", {{"afrikaans", 50}, {"english", 30}, {"german", 20}}},
        {"UAE", {{"pakistani", 45}, {"indian", 40}, {"arabic", 15}}},
        {"Nepal", {{"nepali", 100}}},
        {"Hong Kong", {{"pakistani", 40}, {"english", 25}, {"cantonese", 35}}},
        {"Oman", {{"indian", 45}, {"pakistani", 40}, {"arabic", 15}}},
        {"Papua New Guinea", {{"melanesian", 100}}},
        {"USA", {{"indian", 35}, {"pakistani", 20}, {"caribbean", 30}, {"english", 15}}},
        {"Bermuda", {{"caribbean", 85}, {"english", 15}}},
        {"Denmark", {{"nordic", 70}, {"pakistani", 30}}},
        {"Uganda", {{"eastafrican", 75}, {"indian", 25}}},
        {"Singapore", {{"indian", 45}, {"english", 20}, {"malay", 15}, {"cantonese", 20}}},
        {"Malaysia", {{"malay", 60}, {"indian", 40}}},
        {"Italy", {{"italian", 60}, {"sinhalese", 20}, {"indian", 20}}},
        {"Jersey", {{"english", 90}, {"scottish", 5}, {"irish", 5}}},
        {"Guernsey", {{"english", 90}, {"scottish", 5}, {"irish", 5}}},
        {"Germany", {{"german", 55}, {"pakistani", 25}, {"afghan", 20}}},
        {"Fiji", {{"fijian", 85}, {"indian", 15}}},
        {"Argentina", {{"spanish", 80}, {"english", 20}}},
        {"Nigeria", {{"westafrican", 100}}},
        {"Tanzania", {{"eastafrican", 80}, {"indian", 20}}},
        {"Vanuatu", {{"melanesian", 100}}},
    };
    // A const reference to the static table; the rows never change after construction.
    return table;
}

// Surnames of well-known cricketers, past and present, of every country:
// an invented surname that spells one of them is not used.
const char* const kFamousSurnames[] = {
    // England
    "Anderson", "Atherton", "Bairstow", "Barrington", "Botham", "Boycott", "Broad", "Buttler", "Compton", "Cook",
    "Cowdrey", "Dexter", "Emburey", "Flintoff", "Gatting", "Gooch", "Gower", "Grace", "Hammond", "Hobbs", "Hussain",
    "Hutton", "Knott", "Laker", "Lamb", "Larwood", "Morgan", "Pietersen", "Root", "Stokes", "Strauss", "Stewart",
    "Sutcliffe", "Swann", "Trescothick", "Trueman", "Underwood", "Vaughan", "Willis", "Woakes", "Archer", "Collingwood",
    "Bell", "Prior", "Harmison", "Hoggard", "Fraser", "Thorpe", "Ramprakash",
    // Australia
    "Benaud", "Border", "Bradman", "Chappell", "Clarke", "Cummins", "Finch", "Gilchrist", "Gillespie", "Haddin",
    "Harvey", "Hayden", "Hazlewood", "Healy", "Hussey", "Johnson", "Khawaja", "Labuschagne", "Langer", "Lillee",
    "Lindwall", "Lyon", "Marsh", "Martyn", "Maxwell", "McDermott", "McGrath", "Miller", "Ponting", "Slater", "Starc",
    "Symonds", "Thomson", "Warne", "Warner", "Watson", "Waugh", "Zampa", "Boon", "Katich", "Trumper", "Simpson",
    // South Africa
    "Amla", "Boucher", "Cronje", "Donald", "Duminy", "Kallis", "Kirsten", "Klusener", "Morkel", "Ntini",
    "Philander", "Pollock", "Rabada", "Rhodes", "Steyn", "Tahir", "Villiers", "Plessis", "Elgar", "Nortje",
    "Procter", "Richards", "Barlow", "Cullinan", "Gibbs", "Smith", "Bosch", "Ngidi", "Markram", "Bavuma",
    // India
    "Amarnath", "Ashwin", "Azharuddin", "Bedi", "Bumrah", "Chahal", "Dhawan", "Dhoni", "Dravid", "Gambhir", "Ganguly",
    "Gavaskar", "Hazare", "Jadeja", "Kohli", "Kumble", "Laxman", "Mankad", "Manjrekar", "Pandya", "Pant", "Pataudi",
    "Pujara", "Rahane", "Raina", "Sehwag", "Shami", "Sharma", "Shastri", "Singh", "Srinath", "Tendulkar",
    "Vengsarkar", "Yadav", "Kumar", "Chandrasekhar", "Prasanna", "Iyer", "Gill", "Siraj", "Umrigar", "Kapil",
    "Agarkar", "Bhatia", "Nehra", "Patel", "Pathan",
    // Pakistan
    "Afridi", "Ajmal", "Akhtar", "Akmal", "Akram", "Amir", "Anwar", "Asif", "Azam", "Babar", "Fakhar", "Gul",
    "Hafeez", "Hanif", "Inzamam", "Khan", "Malik", "Miandad", "Misbah", "Mushtaq", "Qadir", "Rizwan", "Saqlain",
    "Sarfaraz", "Shadab", "Sohail", "Waqar", "Younis", "Yousuf", "Zaheer", "Abbas", "Shahid", "Latif", "Razzaq",
    // Sri Lanka
    "Atapattu", "Chandimal", "Dilshan", "Herath", "Jayasuriya", "Jayawardene", "Karunaratne", "Kulasekara",
    "Malinga", "Mathews", "Mendis", "Muralitharan", "Perera", "Ranatunga", "Samarawickrama", "Sangakkara",
    "Tharanga", "Vaas", "Dickwella", "Hasaranga", "Lakmal", "Gunawardene", "Senanayake", "Mahanama", "Tillakaratne",
    "Kaluwitharana", "Dharmasena", "Wickramasinghe", "Jayasekara", "Thirimanne", "Silva",
    // West Indies
    "Ambrose", "Bishop", "Braithwaite", "Brathwaite", "Bravo", "Chanderpaul", "Constantine", "Croft", "Dujon",
    "Garner", "Gayle", "Greenidge", "Griffith", "Hall", "Haynes", "Headley", "Hetmyer", "Holder", "Holding",
    "Hooper", "Hope", "Kallicharran", "Kanhai", "Lara", "Lloyd", "Marshall", "Narine", "Pollard", "Pooran",
    "Powell", "Ramdin", "Ramadhin", "Roach", "Russell", "Sammy", "Samuels", "Sarwan", "Simmons", "Sobers",
    "Walcott", "Walsh", "Weekes", "Worrell", "Gabriel", "Cottrell", "Edwards", "Richardson", "Adams", "Chase",
    "Joseph", "Valentine", "Gibson", "Bishoo", "Permaul",
    // New Zealand
    "Astle", "Boult", "Cairns", "Crowe", "Fleming", "Guptill", "Hadlee", "McCullum", "Southee", "Vettori",
    "Williamson", "Styris", "Oram", "Bond", "Latham", "Santner", "Neesham", "Conway", "Taylor", "Turner",
    "Wright", "Ryder", "Nash", "Parore", "Chatfield",
    // Bangladesh
    "Ashraful", "Bashar", "Hasan", "Iqbal", "Mahmudullah", "Mortaza", "Mushfiqur", "Rafique", "Rahim", "Sarkar",
    "Mustafizur", "Mehidy", "Shakib", "Tamim", "Mominul", "Taskin", "Rubel",
    // Zimbabwe
    "Campbell", "Chigumbura", "Ervine", "Flower", "Goodwin", "Houghton", "Masakadza", "Mpofu", "Olonga", "Raza",
    "Streak", "Strang", "Taibu", "Traicos", "Whittall", "Williams", "Utseya", "Mire", "Tiripano", "Muzarabani",
    "Chakabva", "Matsikenyeri", "Mutizwa", "Waller", "Cremer", "Sibanda", "Panyangara", "Vitori",
    // The other countries
    "Porterfield", "Stirling", "Balbirnie", "O'Brien", "Joyce", "Mooney", "Coetzer", "Berrington", "Doeschate",
    "Borren", "Nabi", "Rashid", "Mujeeb", "Shahzad", "Asghar", "Stanikzai", "Zadran", "Gurbaz", "Lamichhane",
    "Khadka", "Malla", "Airee", "Tikolo", "Odumbe", "Obuya", "Odoyo", "Ongondo", "Vala", "Siaka", "Amini",
    "Morea", "Vanua", "Doriga", "Ura", "Ravu", "Pokana", "Hekure",
};

// Returns a lower-case copy, so surnames can be compared without regard to case. Each char is cast
// to unsigned char before std::tolower, because passing a negative plain char (a byte above 127 on
// platforms where char is signed) to tolower is undefined.
std::string lowered(const std::string& text)
{
    // Works on a copy, so the caller's string, often an entry of the famous-surname table, is left
    // as it is.
    std::string out = text;
    // Binding by reference writes each lowered letter back into the copy in place.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Returns the result by value; for an empty input this is an empty string.
    return out;
}

} // namespace

// Returns a copy of the matching country's share list, found by exact, case-sensitive name. Any
// name not in the table, whether an unlisted country or a differently cased or spelled one, gets
// english at weight 100. As a result, every call yields at least one share and its weights add to
// 100 either way. For example, "New Zealand" returns six shares (48, 14, 6, 14, 9, 9), while "new
// zealand" returns english alone.
std::vector<FamilyShare> familySharesOf(const std::string& country)
{
    // Searches the rows in table order and stops at the first name that matches.
    for (const CountryShares& entry : countryShares()) {
        // The std::string is compared with the row's C string by contents, not by pointer.
        if (country == entry.country)
            return entry.shares;
    }
    // The fallback for any unknown name; it builds a one-element vector in place.
    return {{"english", 100}};
}

// An exact, case-sensitive test against a fixed list of 21 given names. Each of them appears among
// the given names of some family in nameFamilies. nameRow in the staff maker steps forward past
// any first name for which this returns true, so staff only take one of these if every name it
// tries is distinctive. A spelling in another case, such as "tadhg", is not caught.
bool isDistinctiveFirstName(const std::string& name)
{
    // Given names so rare that two players carrying one would read as a
    // copy: the world gives each to one player at most.
    static const char* const kDistinctive[] = {
        "Nkrumah", "Kavem", "Alzarri", "Tagenarine", "Kjorn", "Veerasammy", "Janneman", "Theunis", "Hardus",
        "Nangialai", "Wafadar", "Learnmore", "Nqobizitha", "Mbekezeli", "Nosaina", "Kiplin", "Mahuru",
        "Chukwuemeka", "Struan", "Diarmuid", "Tadhg"};
    // std::begin and std::end walk the C array. The lambda compares the std::string with each
    // const char* by contents, and any_of stops at the first match.
    return std::any_of(std::begin(kDistinctive), std::end(kDistinctive),
                       [&](const char* distinctive) { return name == distinctive; });
}

// True when the surname equals one of the famous surnames, ignoring case on both sides. "SMITH" is
// lowered to "smith", which matches the lowered "Smith". Only the whole word counts, so "Smithson"
// or "Bellamy" return false even though "Smith" and "Bell" are listed. Apostrophes are kept as
// they are, so "O'Brien" matches but "OBrien" does not.
bool isFamousCricketersSurname(const std::string& surname)
{
    // The candidate is lowered once. Each famous name is lowered afresh for its own comparison, so
    // the cost grows with the length of the list on every call.
    const std::string wanted = lowered(surname);
    // any_of returns at the first famous name that matches, and returns false if none does.
    return std::any_of(std::begin(kFamousSurnames), std::end(kFamousSurnames),
                       [&](const char* famous) { return lowered(famous) == wanted; });
}

namespace {

// Counts only the ten ASCII vowel letters, in either case. "y" is treated as a consonant, as are
// the apostrophe and the hyphen.
bool isVowel(char c)
{
    // strchr finds the character anywhere in the vowel string; a non-null result means it is a
    // vowel.
    return strchr("aeiouAEIOU", c) != nullptr;
}

} // namespace

// Decides whether a surname start and end read as one name when joined. The rules are applied in a
// fixed order. Empty parts fail. A letter repeated across the join passes only as a single
// consonant doubled after a vowel. An end that begins with the start's last two or more letters
// fails. A start beginning with Mac or Mc cannot take four place endings. After that, cluster
// families and starts ending in an apostrophe or hyphen pass. For the remaining families, a vowel
// must meet a consonant, or a consonant r, n or l must meet another consonant. It returns true
// only when every check passes.
bool joinsWell(const NameFamily& family, const std::string& start, const std::string& end)
{
    // back() and front() are undefined on empty strings, so empty parts are refused before either
    // is read.
    if (start.empty() || end.empty())
        return false;
    // The start's last letter and the end's first letter are the two that meet at the join; the
    // rules below test them. For example, "Hal" plus "ley" meet as l and l. The letter before is
    // the vowel "a" and l is on the list of doubled letters, so the name passes. "Hart" plus "ton"
    // fails because r comes before the doubled t, and "Craw" plus "worth" fails because w is not a
    // letter that is doubled.
    const char last = start.back();
    // When both letters are the same, that letter must be a consonant from "bdfglmnprst" with a
    // vowel just before it. A start of one letter can never double. A vowel doubled across the
    // join, as in "Ka" plus "ala", always fails.
    const char first = end.front();
    // No letter doubled after a consonant ("Hart-ton") or tripled, and only
    // the letters English doubles ("Hal-ley", not "Craw-worth").
    if (last == first && (start.size() < 2 || !isVowel(start[start.size() - 2]) || isVowel(last) ||
                          strchr("bdfglmnprst", last) == nullptr))
        return false;
    // The end does not begin by saying the start's last letters over again
    // ("Dal-dale", "Wood-wood", "Ka-ka", "Dela-lagi").
    for (size_t k = 2; k <= std::min(start.size(), end.size()); ++k) {
        // strncasecmp, from the POSIX strings.h, compares the start's last k letters with the
        // end's first k letters, ignoring case. k begins at 2 because a single repeated letter is
        // left to the doubling rule. For "Dal" plus "dale": at k=2, "al" does not equal "da", but
        // at k=3, "Dal" equals "dal", so the join fails. "Dela" plus "lagi" fails at k=2 on "la".
        if (strncasecmp(start.c_str() + start.size() - k, end.c_str(), k) == 0)
            return false;
    }
    // A Mac or Mc takes a short ending (MacTavish), not a place's (Mac-more).
    if (start.rfind("Mac", 0) == 0 || start.rfind("Mc", 0) == 0) {
        // rfind with position 0 tests only for a prefix, and the test is case-sensitive, so
        // "MacIn" and "McKen" count but "MACIn" would not. "MacIn" plus "ross" fails here, while
        // "MacTav" plus "ish" passes this step.
        for (const char* place : {"ton", "more", "ross", "dale"}) {
            // The end must equal one of the four endings exactly, so an ending such as "tone" or
            // "lie" is still allowed after Mac.
            if (end == place)
                return false;
        }
    }
    // For the nine cluster families, and for any start whose last character is an apostrophe or
    // hyphen, the join is accepted once the three rules above have passed. None of the vowel and
    // consonant rules below apply to them.
    if (family.clusters || last == '\'' || last == '-')
        return true;
    // Families of open syllables: no two vowels meet ("Raghu-ath"), and
    // of two consonants the first is r, n or l.
    if (isVowel(last) != isVowel(first))
        return true;
    // This is reached only when both letters are vowels or both are consonants. Two vowels always
    // fail. Two consonants pass only if the first is r, n or l. For the indian family, "Bhan" plus
    // "kar" passes (n meets k), "Rath" plus "kar" fails (h meets k), and "Pand" plus "ia" has
    // already passed above, since a consonant meets a vowel.
    return !isVowel(last) && strchr("rnl", last) != nullptr;
}

// Returns the list of ordinary whole surnames of a family, or nullptr for a family without one. 24
// of the 28 families have a list. The other four (english, sinhalese, melanesian, fijian) get
// nullptr and keep building surnames from starts and ends. The lists are function-local statics,
// so the pointer stays valid for the run.
const std::vector<const char*>* wholeSurnamesOf(const NameFamily& family)
{
    // Entries are matched exactly and case-sensitively by familyMakesSurname. Some entries happen
    // to equal joins of the family's own parts, such as "Agarwal" from "Agar" plus "wal". Because
    // the list takes precedence, only the listed spelling counts.
    static const std::vector<const char*> indian = {
        "Agarwal", "Bhandari", "Chaudhari", "Deshpande", "Gaikwad", "Jadhav", "Kulkarni", "Mahajan", "Naidu",
        "Pandey", "Rathore", "Sahni", "Tiwari", "Upadhyay", "Bhatt", "Kamath", "Mishra", "Srivastava",
        "Raghunathan", "Krishnan", "Venkatesh", "Natarajan", "Subramanian", "Gopalan", "Joshi", "Kapoor",
        "Malhotra", "Mehta", "Nair", "Pillai", "Rao", "Reddy", "Saxena", "Trivedi", "Verma", "Chopra", "Banerjee",
        "Chatterjee", "Mukherjee", "Ghosh", "Dutta", "Menon", "Shetty", "Hegde", "Patil", "Pawar", "Shinde",
        "Deshmukh", "Kale", "Thakur", "Chauhan", "Bhardwaj", "Dubey", "Shukla", "Pathak", "Awasthi", "Bajpai",
        "Dixit", "Khanna", "Sethi", "Bhalla", "Arora", "Goel", "Mittal", "Bansal", "Ahuja", "Chawla", "Dhillon",
        "Sandhu", "Grewal", "Sinha", "Jha", "Naik", "Desai", "Parekh", "Thakkar", "Chandran", "Raman", "Sundaram",
        "Rangan", "Karnik", "Apte", "Gokhale"};
    // Searched entry by entry on each familyMakesSurname call for the pakistani family. Its length
    // affects only the cost of a lookup, not the result.
    static const std::vector<const char*> pakistani = {
        "Qureshi", "Siddiqui", "Mahmood", "Chaudhry", "Butt", "Javed", "Baig", "Mirza", "Durrani", "Ghauri",
        "Farooqi", "Hashmi", "Jamali", "Kazmi", "Lodhi", "Niazi", "Sheikh", "Usmani", "Warraich", "Zaidi",
        "Abbasi", "Bhatti", "Cheema", "Dar", "Gondal", "Jatoi", "Kiani", "Leghari", "Mughal", "Nadeem", "Paracha",
        "Rehman", "Sabir", "Tarar", "Wattoo", "Zubairi", "Aslam", "Bukhari", "Ghani", "Jilani", "Mansoor",
        "Naqvi", "Saleem", "Tanveer", "Wasti", "Yaqoob", "Zafar", "Ashraf", "Awan", "Bajwa", "Dogar", "Ghumman",
        "Hamdani", "Junejo", "Khokhar", "Minhas", "Toor", "Virk", "Wahla", "Zahid", "Anjum", "Bokhari", "Farid",
        "Gilani", "Haider", "Jaffery", "Kharal", "Lashari", "Memon", "Noon", "Pirzada", "Rizvi", "Saeed",
        "Talpur"};
    // "Shamsuddin" appears both here and in the malay list, so familyMakesSurname accepts it for
    // either family. "Mahmud" is also one of the bengali given names.
    static const std::vector<const char*> bengali = {
        "Hossain", "Rahman", "Kabir", "Chowdhury", "Talukder", "Mollah", "Bhuiyan", "Majumder", "Munshi",
        "Pramanik", "Sikder", "Biswas", "Mondal", "Akhter", "Ansari", "Haldar", "Shikder", "Alam", "Islam",
        "Uddin", "Miah", "Hoque", "Khandaker", "Mridha", "Patwary", "Siddique", "Bepari", "Dewan", "Gazi",
        "Howlader", "Jamadar", "Kazi", "Laskar", "Matubbar", "Nath", "Paul", "Roy", "Saha", "Das", "Dey", "Sen",
        "Mitra", "Chakraborty", "Bhattacharya", "Barua", "Sarder", "Mazumdar", "Mahmud", "Reza", "Ferdous",
        "Zaman", "Jahan", "Rabbani", "Noman", "Shamsuddin", "Nizam", "Mostafa", "Aziz", "Hakim", "Karim",
        "Khondoker", "Bhowmik", "Sarwar", "Helal", "Mannan"};
    // The Gaelic prefixes, the Afrikaans and Caribbean endings and the
    // southern African prefixes join into names nobody carries ("O'Mullogue",
    // "Nauouw", "Walkose", "Chinndoro"): these families take whole surnames
    // too.
    static const std::vector<const char*> scottish = {
        "Abernethy", "Aitken", "Baird", "Balfour", "Calder", "Chisholm", "Cochrane", "Crawford", "Cunningham",
        "Dalziel", "Douglas", "Drummond", "Dunbar", "Erskine", "Forbes", "Galbraith", "Gordon", "Haldane",
        "Henderson", "Innes", "Johnstone", "Keith", "Kennedy", "Kerr", "Kinnaird", "Lamont", "Lindsay", "Lockhart",
        "Logan", "MacAulay", "MacDonald", "MacGregor", "MacInnes", "MacIntyre", "MacKinnon", "MacLachlan",
        "MacLean", "MacNeil", "MacPherson", "MacRae", "Matheson", "Menzies", "Moffat", "Ogilvie", "Ramsay",
        "Robertson", "Sutherland", "Urquhart", "Wallace", "Weir", "Wishart", "Carmichael", "Dalgleish",
        "Fotheringham"};
    // The apostrophe is part of each O' entry, so a spelling without it, such as "OConnell", does
    // not match.
    static const std::vector<const char*> irish = {
        "Brennan", "Byrne", "Callaghan", "Carroll", "Cassidy", "Cleary", "Coughlan", "Cullen", "Daly", "Delaney",
        "Dempsey", "Donnelly", "Donovan", "Doyle", "Duffy", "Dunne", "Egan", "Fahey", "Fitzgerald", "Flanagan",
        "Gallagher", "Geraghty", "Hanlon", "Hennessy", "Higgins", "Kavanagh", "Keane", "Kearney", "Kelleher",
        "Keogh", "Kinsella", "Lynch", "Madigan", "Maguire", "Mahony", "McLoughlin", "McNamara", "Moloney", "Moran",
        "Mulcahy", "Mulligan", "Nolan", "O'Connell", "O'Driscoll", "O'Gorman", "O'Halloran", "O'Mahony", "O'Rourke",
        "O'Shea", "O'Sullivan", "Quigley", "Quinlan", "Regan", "Sheehan", "Tierney", "Whelan", "Brannigan"};
    // "Brink" and "Uys" are also afrikaans surname starts. Once a whole list exists, starts are
    // not consulted, so they count here only as whole names.
    static const std::vector<const char*> afrikaans = {
        "Brink", "Fourie", "Grobler", "Havenga", "Hattingh", "Jordaan", "Joubert", "Kotze", "Kruger", "Lombard",
        "Marais", "Meintjes", "Meyer", "Naude", "Oosthuizen", "Potgieter", "Prinsloo", "Schoeman", "Smit",
        "Steenkamp", "Strydom", "Swanepoel", "Terblanche", "Uys", "Venter", "Visagie", "Vorster", "Vermeulen",
        "Vermaak", "Verster", "Vosloo", "Badenhorst", "Bezuidenhout", "Coetsee", "Delport", "Eksteen", "Geldenhuys",
        "Greyling", "Hugo", "Jooste", "Kriel", "Lategan", "Pienaar", "Roux", "Scholtz", "Spies", "Stander",
        "Wolmarans"};
    // Matching is exact, so a surname built from the caribbean starts and ends, such as "Walkose",
    // is accepted only if it appears in this list; none of these entries is such a join.
    static const std::vector<const char*> caribbean = {
        "Babb", "Bascombe", "Beckles", "Blackman", "Burke", "Carrington", "Forde", "Gittens", "Harewood",
        "Husbands", "Inniss", "Jemmott", "Kellman", "Lashley", "Layne", "McClean", "Padmore", "Parris", "Prescod",
        "Quintyne", "Rollock", "Scantlebury", "Sealy", "Skeete", "Springer", "Straker", "Thorne", "Trotman",
        "Wickham", "Yearwood", "Yarde", "Belgrave", "Bovell", "Callender", "Cumberbatch", "Edghill", "Grazette",
        "Greaves", "Hinkson", "Marville", "Norville", "Odle", "Pilgrim", "Rock", "Waithe", "Welch", "Wiltshire",
        "Ashby", "Bailey", "Barrow", "Blenman", "Cadogan", "Chandler", "Clement", "Connell", "Corbin", "Downes",
        "Ellis", "Farley", "Fenty", "Greenaway", "Hackett", "Hewitt", "Hoyte", "Ince", "Jeffers", "Lovell", "Mapp",
        "Maynard", "Murrell", "Nicholls", "Outram", "Payne", "Pinder", "Rawlins", "Sargeant", "Spencer", "Tudor",
        "Bynoe", "Brewster", "Crichlow", "Gilkes", "Harding", "Hutchinson", "Blades"};
    // "Tiwary" here and "Tiwari" in the indian and nepali lists are different strings, so each is
    // accepted only for its own lists.
    static const std::vector<const char*> indocaribbean = {
        "Persaud", "Ramdass", "Seepersad", "Ramlogan", "Baksh", "Doodnauth", "Jaggernauth", "Ramkissoon", "Bissoon",
        "Rampersad", "Sookdeo", "Ramcharan", "Mohabir", "Ramsaroop", "Lalbachan", "Heeralall", "Boodram", "Dookhan",
        "Ramotar", "Beharry", "Seecharan", "Bachan", "Mahabir", "Goolcharan", "Ramdial", "Rambarran", "Sookram",
        "Persram", "Jagessar", "Ramdeen", "Harricharan", "Maraj", "Ramsingh", "Sawh", "Tiwary"};
    // Only the shona entries are accepted for the shona family. Names built from its starts and
    // ends, such as "Chinndoro", are not in this list and are rejected.
    static const std::vector<const char*> shona = {
        "Chikwanha", "Chinembiri", "Chiwenga", "Dzvairo", "Gumbo", "Hove", "Jonga", "Kanengoni", "Madzima",
        "Makoni", "Mandaza", "Marufu", "Matanda", "Mavhunga", "Mudzingwa", "Mukanya", "Mupfumira", "Murove",
        "Mushonga", "Mutandwa", "Mutasa", "Mutsvairo", "Nyamande", "Nyoni", "Pasipamire", "Rusere", "Tapfumaneyi",
        "Zvobgo", "Chakanyuka", "Chidzikwe", "Chitepo", "Gwatidzo", "Kadzere", "Machingura", "Magaya", "Makanda",
        "Manyika", "Maposa", "Marume", "Mashonganyika", "Matare", "Mazorodze", "Mupanduki", "Musiiwa", "Ndoro",
        "Nyakudya", "Tagwirei", "Zhou", "Chirwa", "Mhere", "Gwanzura", "Chinamasa"};
    // "Dube" and "Mathe" are also ndebele starts. Here they count as complete surnames on their
    // own.
    static const std::vector<const char*> ndebele = {
        "Dube", "Khumalo", "Mathe", "Mlilo", "Moyo", "Ncube", "Ndlovu", "Nkomo", "Nyathi", "Sithole", "Tshuma",
        "Mguni", "Mhlanga", "Mlambo", "Ngwenya", "Gumede", "Masuku", "Maphosa", "Nkala", "Hlabangana", "Dlodlo",
        "Zulu", "Mabhena", "Tshabalala", "Msipa", "Siziba", "Msebele", "Ndebele", "Mkandla", "Nxumalo"};
    // The joins of the other families read badly too ("Adhikung", "Ogunnso",
    // "Idim", "Zimmke", "Heruez", "Pederbak", "Tokhullah", "Tsip"): their
    // people carry ordinary surnames of their own countries instead.
    static const std::vector<const char*> nepali = {
        "Adhikari", "Thapa", "Shrestha", "Gurung", "Pokharel", "Rijal", "Bhattarai", "Khanal", "Sherpa", "Tamang",
        "Limbu", "Karki", "Basnet", "Rai", "Magar", "Acharya", "Koirala", "Dahal", "Ghimire", "Subedi",
        "Neupane", "Bhusal", "Sapkota", "Lamsal", "Aryal", "Bista", "Thakuri", "Chhetri", "Upreti", "Bohara",
        "Rawal", "Oli", "Maharjan", "Shakya", "Pradhan", "Tuladhar", "Manandhar", "Lama", "Gautam", "Timilsina",
        "Devkota", "Kafle", "Sitaula", "Baral", "Ojha", "Khatri", "Kunwar", "Rokaya", "Dhungana", "Sunuwar",
        "Bhujel", "Katuwal", "Tiwari", "Joshi", "Rana"};
    // Consulted in place of the westafrican starts and ends, so a joined name such as "Ogunnso" is
    // rejected.
    static const std::vector<const char*> westafrican = {
        "Adeyemi", "Okafor", "Okonkwo", "Nwosu", "Eze", "Okeke", "Nwachukwu", "Ogundele", "Ogunleye", "Olawale",
        "Babatunde", "Afolabi", "Akinola", "Akintola", "Balogun", "Bello", "Danjuma", "Okoro", "Oladipo",
        "Olatunji", "Oyebanji", "Fashola", "Adewale", "Adeleke", "Adewumi", "Ajayi", "Alabi", "Ayodele",
        "Ogunbiyi", "Oyewole", "Salami", "Ugwu", "Anyanwu", "Okorie", "Nwankwo", "Ekwueme", "Ezeani", "Agu",
        "Chukwuma", "Adesina", "Adegoke", "Akande", "Odunsi", "Ojo", "Oni", "Oyinlola", "Sanni", "Lawal", "Musa",
        "Abubakar", "Garba", "Onyekwere", "Obiora", "Iroegbu", "Uzoma", "Okpara", "Ibekwe", "Nnadi"};
    // The malay list shares "Shamsuddin" with the bengali list. Its other entries are accepted
    // only for malay.
    static const std::vector<const char*> malay = {
        "Ismail", "Ibrahim", "Hashim", "Yusof", "Zakaria", "Hamzah", "Rosli", "Kamarudin", "Azizan", "Othman",
        "Jaafar", "Mokhtar", "Abdullah", "Hussin", "Salleh", "Sulaiman", "Harun", "Bakar", "Daud", "Yaakob",
        "Omar", "Razak", "Samad", "Hamid", "Ariffin", "Shamsuddin", "Zainal", "Zainudin", "Roslan", "Jamil",
        "Halim", "Mansor", "Kassim", "Ghazali", "Yunus", "Johari", "Azmi", "Haron", "Baharom", "Sabri", "Fauzi",
        "Hanafi", "Mustafa", "Osman", "Saad", "Nordin", "Ramlan", "Basri", "Yahya"};
    // Holds the surnames accepted for the eastafrican family. That family's shares are used by the
    // Kenya, Uganda and Tanzania rows.
    static const std::vector<const char*> eastafrican = {
        "Omondi", "Onyango", "Owino", "Ochieng", "Wanjala", "Wafula", "Kiprop", "Kamau", "Njoroge", "Mwangi",
        "Kariuki", "Githinji", "Mutua", "Musyoka", "Kimani", "Wekesa", "Barasa", "Okoth", "Nyongesa", "Makori",
        "Mokaya", "Kiplagat", "Cheruiyot", "Rotich", "Langat", "Korir", "Kirui", "Ssemakula", "Kato", "Okello",
        "Kiggundu", "Lubega", "Mugisha", "Tumusiime", "Byaruhanga", "Kizza", "Opio", "Ocen", "Akena",
        "Ssentongo", "Kasule", "Mushi", "Massawe", "Mrema", "Lyimo", "Mwakyusa", "Kimaro", "Mollel", "Shirima",
        "Temba", "Swai", "Mbwambo", "Mfinanga", "Njuguna", "Gitau", "Maina", "Wambua", "Kilonzo", "Okumu",
        "Wamalwa"};
    // Consulted instead of the dutch starts and ends. Being a whole word is not enough: the string
    // must equal an entry.
    static const std::vector<const char*> dutch = {
        "Bakker", "Visser", "Meijer", "Mulder", "Bos", "Vos", "Peters", "Hendriks", "Dekker", "Brouwer",
        "Dijkstra", "Kok", "Schouten", "Willems", "Hoekstra", "Koster", "Prins", "Huisman", "Kuipers",
        "Veenstra", "Kramer", "Timmermans", "Postma", "Scholten", "Wouters", "Verhoeven", "Maas", "Post", "Blom",
        "Evers", "Kuiper", "Sanders", "Leenders", "Geerts", "Hermans", "Bosman", "Verbeek",
        "Sluiter", "Zijlstra", "Roelofs", "Gerritsen", "Huizinga", "Terpstra", "Stam", "Ruiter", "Koopman",
        "Lammers", "Hoogland", "Groeneveld", "Nijhuis", "Smeets", "Verkerk", "Boersma"};
    // The entries are plain ASCII spellings, such as "Sorensen" and "Moller". Matching is byte for
    // byte, so a spelling with other letters does not match these.
    static const std::vector<const char*> nordic = {
        "Jensen", "Nielsen", "Hansen", "Pedersen", "Andersen", "Christensen", "Larsen", "Sorensen", "Rasmussen",
        "Jorgensen", "Petersen", "Madsen", "Kristensen", "Olsen", "Thomsen", "Christiansen", "Poulsen",
        "Johansen", "Moller", "Knudsen", "Jakobsen", "Mikkelsen", "Olesen", "Frederiksen", "Laursen",
        "Henriksen", "Lund", "Eriksen", "Holm", "Kristiansen", "Clausen", "Simonsen", "Svendsen", "Andreasen",
        "Iversen", "Ostergaard", "Jeppesen", "Nissen", "Lauridsen", "Kjaer", "Jepsen", "Mogensen", "Dalgaard",
        "Bertelsen", "Nygaard", "Lindberg", "Bach", "Damgaard", "Skov", "Krogh", "Bruun", "Dahl", "Toft",
        "Vinther", "Bundgaard"};
    // "Mueller" and "Koehler" are ASCII spellings. "Schmitt" is both an entry here and a german
    // start; the start is never consulted once this list exists.
    static const std::vector<const char*> german = {
        "Schmidt", "Schneider", "Fischer", "Weber", "Becker", "Schulz", "Hoffmann", "Koch", "Richter",
        "Klein", "Wolf", "Neumann", "Schwarz", "Zimmermann", "Braun", "Hofmann", "Hartmann", "Lange", "Schmitt",
        "Werner", "Krause", "Schmid", "Schulze", "Maier", "Herrmann", "Kaiser", "Fuchs", "Scholz", "Jung",
        "Keller", "Vogel", "Friedrich", "Roth", "Beck", "Lorenz", "Baumann", "Franke", "Albrecht", "Winkler",
        "Ludwig", "Seidel", "Brandt", "Engel", "Sommer", "Horn", "Busch", "Bergmann", "Pohl", "Voigt",
        "Sauer", "Ziegler", "Dietrich", "Kraus", "Haas", "Mueller", "Koehler"};
    // Accepted only for the italian family. Italy's other shares draw on the sinhalese and indian
    // families.
    static const std::vector<const char*> italian = {
        "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
        "Bruno", "Gallo", "Conti", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri",
        "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone", "Longo",
        "Gentile", "Martinelli", "Vitale", "Serra", "Coppola", "Villa", "Marchetti", "Parisi", "Cattaneo",
        "Fabbri", "Bellini", "Pellegrini", "Bernardi", "Ferri", "Monti", "Sala", "Orlando", "Benedetti", "Testa",
        "Farina", "Cirillo", "Messina", "Amato", "Silvestri", "Riva", "Donati", "Santini", "Fiore", "Guerra"};
    // Consulted for the spanish family, which is used only by the Argentina row.
    static const std::vector<const char*> spanish = {
        "Garcia", "Fernandez", "Gonzalez", "Rodriguez", "Lopez", "Martinez", "Sanchez", "Perez", 
        "Jimenez", "Ruiz", "Hernandez", "Diaz", "Moreno", "Alvarez", "Romero", "Alonso", "Gutierrez", "Navarro",
        "Torres", "Dominguez", "Vazquez", "Ramos", "Gil", "Ramirez", "Serrano", "Blanco", "Molina", "Morales",
        "Suarez", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marin", "Sanz", "Iglesias", "Medina",
        "Garrido", "Cortes", "Castillo", "Santos", "Lozano", "Guerrero", "Cano", "Prieto", "Mendez", "Cruz",
        "Calvo", "Vidal", "Herrera", "Marquez", "Flores", "Cabrera", "Campos", "Vega", "Fuentes", "Carrasco",
        "Acosta", "Benitez", "Sosa", "Rojas", "Quiroga", "Luna", "Ibarra", "Villalba", "Gimenez", "Aguirre"};
    // Each entry includes its "Al-" prefix and hyphen, so "Hashmi" without the prefix does not
    // match here. It does appear, separately, in the pakistani list.
    static const std::vector<const char*> arabic = {
        "Al-Hashmi", "Al-Mansoori", "Al-Shamsi", "Al-Balushi", "Al-Kaabi", "Al-Nuaimi", "Al-Rashidi",
        "Al-Zaabi", "Al-Marzooqi", "Al-Dhaheri", "Al-Ali", "Al-Suwaidi", "Al-Mazrouei", "Al-Falasi",
        "Al-Ketbi", "Al-Mheiri", "Al-Qubaisi", "Al-Romaithi", "Al-Hammadi", "Al-Muhairi", "Al-Naqbi",
        "Al-Shehhi", "Al-Zarooni", "Al-Blooshi", "Al-Harthi", "Al-Busaidi", "Al-Hinai", "Al-Maamari",
        "Al-Siyabi", "Al-Kindi", "Al-Amri", "Al-Habsi", "Al-Rawahi", "Al-Saadi", "Al-Lawati", "Al-Wahaibi"};
    // The entries are single syllables, some of only two letters such as "Ng", "Ho" and "Ma". A
    // match must still equal the whole surname, not a prefix of it.
    static const std::vector<const char*> cantonese = {
        "Chan", "Wong", "Cheung", "Lau", "Ng", "Ho", "Leung", "Lam", "Tsang", "Chow", "Yeung", "Tang",
        "Chu", "Fung", "Kwok", "Mak", "Lai", "Tse", "Ma", "Yip", "Kwan", "Choi", "Lo", "Law", "Chiu", "Tam",
        "Au", "Hui", "Sze", "Poon", "Tsui", "Yuen", "Szeto", "Siu", "Luk", "Chung", "Fok", "Man", "Pang",
        "Wan", "Kong", "So", "To", "Tong", "Yu", "Chau", "Shek", "Cheng", "Mok"};
    // Holds the surnames accepted for the afghan family, which is used by the Afghanistan and
    // Germany rows.
    static const std::vector<const char*> afghan = {
        "Popalzai", "Noorzai", "Barakzai", "Achakzai", "Safi", "Ghori", "Tokhi", "Wardak", "Sadozai",
        "Yousufzai", "Kakar", "Sherzad", "Amiri", "Rahimi", "Karimi", "Hakimi", "Hashimi", "Azizi", "Sediqi",
        "Habibi", "Qaderi", "Samadi", "Hamidi", "Nazari", "Faizi", "Jalali", "Hussaini", "Sultani", "Noori",
        "Rasuli", "Khogyani", "Andar", "Sahak", "Jabarkhel", "Sabari", "Ludin", "Mohseni", "Haidari",
        "Nuristani", "Bakhtiari", "Ghaznawi", "Naseri", "Wahidi", "Yaqubi", "Kohistani", "Akbari"};
    // Consulted for the maori family, which has a 14 share in the New Zealand row.
    static const std::vector<const char*> maori = {
        "Parata", "Tuhoro", "Rewiti", "Kereama", "Hohaia", "Waaka", "Tawhiri", "Pomare", "Rapana", "Heke",
        "Karaka", "Takerei", "Paewai", "Ruatapu", "Whaanga", "Tipoki", "Nikora", "Moana", "Tamihana", "Ratana",
        "Kingi", "Poutama", "Hetaraka", "Manuera", "Ngamoki", "Tawera", "Rikihana", "Tautahi", "Wihongi",
        "Hapeta"};
    // Consulted for the pacific family, which has a 9 share in the New Zealand row.
    static const std::vector<const char*> pacific = {
        "Fonoti", "Leiataua", "Mauga", "Tupou", "Vainikolo", "Fifita", "Taufa", "Soliai", "Afamasaga",
        "Lemalu", "Faumuina", "Tamapua", "Aumua", "Seiuli", "Fuimaono", "Havili", "Latu", "Moala", "Pulu",
        "Tonga", "Vaipulu", "Folau", "Masoe", "Leavasa", "Sapolu", "Tuimavave", "Talataina", "Ulugia"};
    // Maps each of the 24 keys to its list. Function-local statics in one function are initialised
    // in the order they are declared, on the first call, so the addresses taken here point to
    // lists that are already built. The map itself is built only once.
    static const std::map<std::string, const std::vector<const char*>*> byFamily = {
        {"maori", &maori},         {"pacific", &pacific},
        {"indian", &indian},       {"pakistani", &pakistani}, {"bengali", &bengali},
        {"scottish", &scottish},   {"irish", &irish},         {"afrikaans", &afrikaans},
        {"caribbean", &caribbean}, {"indocaribbean", &indocaribbean},
        {"shona", &shona},         {"ndebele", &ndebele},     {"nepali", &nepali},
        {"westafrican", &westafrican}, {"malay", &malay},     {"eastafrican", &eastafrican},
        {"dutch", &dutch},         {"nordic", &nordic},       {"german", &german},
        {"italian", &italian},     {"spanish", &spanish},     {"arabic", &arabic},
        {"cantonese", &cantonese}, {"afghan", &afghan}};
    // The family's key is converted to a std::string for the lookup, which is exact and
    // case-sensitive.
    const auto found = byFamily.find(family.key);
    return found == byFamily.end() ? nullptr : found->second;
}

// True when the family can give this exact surname. For a family with a whole list, only an entry
// equal to the surname counts. Otherwise, some start must be a prefix of the surname, the rest of
// the surname must equal one of the ends, and joinsWell must accept that pair. "Ashford" passes
// for english as "Ash" plus "ford"; "Hartton" fails, because its only split, "Hart" plus "ton",
// breaks the doubling rule. The famous-surname test is separate: "Jayasekara" passes here for
// sinhalese as "Jaya" plus "sekara", yet isFamousCricketersSurname also returns true for it.
bool familyMakesSurname(const NameFamily& family, const std::string& surname)
{
    // The list is declared inside the condition, so the whole-list path runs only when
    // wholeSurnamesOf returned non-null. That path never reads starts, ends or clusters.
    if (const std::vector<const char*>* whole = wholeSurnamesOf(family))
        return std::any_of(whole->begin(), whole->end(), [&](const char* name) { return surname == name; });
    // Every start is tried in turn, because more than one may be a prefix of the same surname. A
    // failed join with one start does not stop the others from being tried.
    for (const char* start : family.surnameStarts) {
        // The prefix length is also the position where the end must begin.
        const size_t length = strlen(start);
        // compare reads at most length letters of the surname, so a surname shorter than the start
        // can never match here. Passing this check also guarantees that length is within the
        // surname, which the next compare needs; that compare would throw std::out_of_range for a
        // position past the end.
        if (surname.compare(0, length, start) != 0)
            continue;
        // Every end is tried against the same remainder. Because the ends must equal the whole
        // remainder, at most one end can match.
        for (const char* end : family.surnameEnds) {
            // The rest of the surname, to its end, must equal the end exactly. A surname that is
            // only the start leaves an empty remainder, which no end in the lists equals.
            if (surname.compare(length, std::string::npos, end) == 0 && joinsWell(family, start, end))
                return true;
        }
    }
    // No start and end pair both spells the surname and joins well.
    return false;
}
